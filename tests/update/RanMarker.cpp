// The "new version" the self-update tests publish: a real program for the
// platform, which shows that it was started by writing "ran" into the file
// named by QUORVANTIS_RAN_MARKER (a started program inherits the environment
// and gets no arguments).
#include <cstdio>
#include <cstdlib>

int main() {
  const char* marker = std::getenv("QUORVANTIS_RAN_MARKER");
  if (marker == nullptr) return 1;
  std::FILE* file = std::fopen(marker, "w");
  if (file == nullptr) return 1;
  std::fputs("ran\n", file);
  return std::fclose(file) == 0 ? 0 : 1;
}
