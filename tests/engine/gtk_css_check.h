#pragma once
// GTK's own verdict on a style sheet. Parsing needs no display.
#include <string>
#include <string_view>

namespace lx::engine::test {

// The first parsing error GTK reports for `css`, or "" when it accepts the sheet.
std::string GtkCssError(std::string_view css);

}  // namespace lx::engine::test
