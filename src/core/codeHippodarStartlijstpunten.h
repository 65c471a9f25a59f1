#pragma once
#include <QString>

namespace codeHippodar {

// "yes" when the schedule grid holds scores and the secretary wants them on the start list;
// "no" when it holds none (without asking) or the answer is No.
QString vraag_punten_op_startlijst();

} // namespace codeHippodar
