#pragma once
#include <QString>

namespace codeHippodar {

// The tests ("proef ...") or courses ("... parcours") of the entries just ranked into the sort
// table, each once in the order met, as ", "-led text to append to a title; empty when there is
// none or the schedule's discipline has neither.
QString proef_parcours_tekst();

} // namespace codeHippodar
