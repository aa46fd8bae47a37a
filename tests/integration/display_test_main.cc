// main() of the display tests: GTK needs its display before any test builds a widget.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "no display: run the test through run_in_session.sh\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
