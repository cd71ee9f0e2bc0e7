// A locale whose decimal point is a comma, for the tests that numbers are read and written the
// same whatever the program's locale: the installed German one, or else one built from the
// system's locale sources into a folder of the test's own.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// LC_NUMERIC set to a comma-decimal locale; false, the locale unchanged, when none can be had.
inline bool SetCommaDecimalLocale()
{
  auto isComma = [] { return std::localeconv()->decimal_point[0] == ','; };
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && isComma())
    return true;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("comma-locale-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // localedef may report warnings in its status and still build the locale: what counts is
  // whether setlocale takes it.
  const std::string build = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  [[maybe_unused]] const int status = std::system(build.c_str());
  ::setenv("LOCPATH", dir.c_str(), 1);
  const bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr && isComma();
  ::unsetenv("LOCPATH");
  std::filesystem::remove_all(dir);
  return set;
}
