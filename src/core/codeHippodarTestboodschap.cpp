/*
 * An empty error returns at once; any other is cleared even when test messages are off and nothing
 * is shown.
 */
#include "core/codeHippodarTestboodschap.h"

#include "core/codeHippodar.h"
#include "platform/Ui.h"

namespace codeHippodar {

void testboodschap(const QString& procedure, QString& lopende_fout)
{
    if (lopende_fout.isEmpty())
        return;
    if (testboodschappen_aan)
        Ui::instance().msgbox(procedure + QStringLiteral("\r\n\r\n") + lopende_fout, vb::vbOKOnly);
    lopende_fout.clear();
}

} // namespace codeHippodar
