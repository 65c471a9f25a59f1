#pragma once
// Test messages: with the command-line flag "/t" a procedure that carried on past a run-time error
// shows that error with its own name before it clears it.
#include <QString>

namespace codeHippodar {

// `lopende_fout` is the description of the error the procedure carried on past, empty when none.
// Shows the procedure name and the description when test messages are on, then clears the error.
void testboodschap(const QString& procedure, QString& lopende_fout);

} // namespace codeHippodar
