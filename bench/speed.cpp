// Times the whole program with the plain and with the fast score routine, on an everyday study and
// on one at the limits, and checks that both write the same report. It takes about seven minutes;
// a number of replications below 1000 as its argument shortens that.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace {

struct Size {
  int items;
  int categories;
  int subjects;
};

void write_control_file(Size size, int replications) {
  const auto items = static_cast<std::size_t>(size.items);
  const auto categories = static_cast<std::size_t>(size.categories);
  std::ofstream control("control.txt");
  control << "Speed\n"
          << size.items << ',' << size.subjects << ',' << replications << ",-11,1.7,1.0,0.0\n"
          << std::string(items, '1') << '\n'
          << std::string(items, static_cast<char>('0' + size.categories)) << '\n'
          << "(54F20.0)\n(54F20.0)\n(F20.0)\n";
  for (int i = 0; i < size.items; ++i) control << std::string("123456789", categories) << '\n';
}

// Every item has DIF in the same direction, so that the deletion procedure runs to the last item.
void write_data_files(Size size) {
  std::mt19937 random(1);
  std::normal_distribution<double> normal;
  const int m = size.categories;

  std::ofstream focal("focal.txt");
  std::ofstream reference("reference.txt");
  for (int i = 0; i < size.items; ++i) {
    for (int k = 0; k < m; ++k) {
      const double parameter = (k == 0 ? 1.3 : 4.0 * k / m - 2) + 0.15 * normal(random);
      focal << parameter << ',';
      reference << parameter + (k == 0 ? 0 : 0.4) << ',';
    }
    for (int k = 0; k < m; ++k) focal << "0.008,";
    for (int k = 0; k < m * (m - 1) / 2; ++k) focal << "0.001,";
    focal << '\n';
    reference << '\n';
  }

  std::ofstream theta("theta.txt");
  for (int s = 0; s < size.subjects; ++s) theta << std::fixed << normal(random) << '\n';
}

std::optional<double> seconds_to_run(const std::string& program, const std::string& report) {
  std::ofstream("answers.txt") << "control.txt\nfocal.txt\nreference.txt\ntheta.txt\n" << report;
  const auto start = std::chrono::steady_clock::now();
  if (std::system(('"' + program + "\" <answers.txt >/dev/null").c_str()) != 0) return std::nullopt;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int replications = argc > 1 ? std::atoi(argv[1]) : 1000;
  const auto folder = std::filesystem::path(PLAIN_PROGRAM).replace_filename("speed-study");
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);

  for (const Size size : {Size{40, 5, 1000}, Size{100, 9, 3001}}) {
    write_control_file(size, replications);
    write_data_files(size);
    const std::optional<double> plain = seconds_to_run(PLAIN_PROGRAM, "plain.txt");
    const std::optional<double> fast = seconds_to_run(FAST_PROGRAM, "fast.txt");
    if (!plain || !fast || std::system("cmp plain.txt fast.txt") != 0) return EXIT_FAILURE;
    std::printf("%3d items, %d categories, %d subjects: plain %6.2f s, fast %5.2f s, ratio %.1f\n",
                size.items, size.categories, size.subjects, *plain, *fast, *plain / *fast);
    std::fflush(stdout);
  }
}
