/*
 * Parses the arguments after the program name, then prints usage for a bad line or a help request,
 * or runs the app.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseCommandLine(args, error);
  if (!options) {
    std::cerr << error << "\n" << app::Usage();
    return app::kExitBadArgs;
  }
  if (options->help) {
    std::cout << app::Usage();
    return app::kExitOk;
  }
  return app::Run(*options);
}
