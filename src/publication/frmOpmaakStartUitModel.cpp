/*
 * Loads the working copy `codeOpmaak::opmaak` into the dialog's text fields and writes the fields
 * back into it on OK. Margins pass through `of_twintig` in both directions, so an empty margin is
 * shown and stored as "20". A logo position outside 0 to 2 is shown as 1. The logo field's back
 * colour is recomputed after loading and after each file choice, so it always matches the path
 * shown.
 */
#include "publication/frmOpmaakStartUitModel.h"

#include "core/MainWindowServices.h"
#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarPaden.h"
#include "core/codeStringbewerkingen.h"
#include "core/tOPMAAK.h"
#include "platform/Ui.h"
#include "platform/VbKeys.h"

using codeOpmaak::opmaak;
using codeStringbewerkingen::trim_blanks;

namespace {

// Trims blanks and falls back to "20" when nothing is left: "  " gives "20" and " 15 " gives "15".
QString of_twintig(const QString& tekst)
{
    const QString getrimd = trim_blanks(tekst);
    return getrimd.isEmpty() ? QStringLiteral("20") : getrimd;
}

} // namespace

void frmOpmaakStartUitModel::Form_Load()
{
    const Zandloper zandloper;
    Caption = codeOpmaak::opmaak_titel;
    txtBovenMarge = of_twintig(opmaak.bovenmarge);
    txtOnderMarge = of_twintig(opmaak.ondermarge);
    txtLinkerMarge = of_twintig(opmaak.linkermarge);
    txtRechterMarge = of_twintig(opmaak.rechtermarge);
    txtLogoHoogte = trim_blanks(opmaak.logohoogte);
    txtLogo = trim_blanks(opmaak.logo);
    // A stored position of -1 or 3, for example, is shown as 1.
    optLogoPositie = (opmaak.logopositie >= 0 && opmaak.logopositie <= 2) ? opmaak.logopositie : int16_t(1);
    // Colours the logo field for the path just loaded.
    txtLogo_Validate();
}

void frmOpmaakStartUitModel::btnOK_Click()
{
    // Trimming again here means blanks typed around a margin never reach the record.
    opmaak.bovenmarge = of_twintig(txtBovenMarge);
    opmaak.ondermarge = of_twintig(txtOnderMarge);
    opmaak.linkermarge = of_twintig(txtLinkerMarge);
    opmaak.rechtermarge = of_twintig(txtRechterMarge);
    opmaak.logo = trim_blanks(txtLogo);
    opmaak.logohoogte = trim_blanks(txtLogoHoogte);
    // No range check on the way back: the position is whatever option the field holds.
    opmaak.logopositie = optLogoPositie;
    // The next save of the working copy stores the layout keys.
    codeHippodar::gewijzigd = true;
}

void frmOpmaakStartUitModel::btnHelp_Click() { main_window_services().toon_help(HelpContextID, -1); }

void frmOpmaakStartUitModel::Form_KeyDown(int16_t KeyCode, int16_t)
{
    if (KeyCode == vbkeys::vbKeyF1)
        btnHelp_Click();
}

void frmOpmaakStartUitModel::btnLogo_Click(QWidget* eigenaar)
{
    // The picker starts from the current trimmed logo path and the document base folder, and the
    // field takes whatever path it returns.
    txtLogo = codeFiles::kies_bestand(eigenaar, QStringLiteral("Kies een logo"), trim_blanks(txtLogo), QString(),
                                      codeHippodar::paden[codeHippodar::PAD_DOCUMENTENBASIS],
                                      QStringLiteral("Afbeeldingen [bmp, jpg, gif, png]|*.bmp;*.jpg;*.gif;*.png"));
    // Recolours the field for the newly chosen path.
    txtLogo_Validate();
}

void frmOpmaakStartUitModel::txtLogo_Validate() { txtLogo_BackColor = codeFiles::kleur_bestandsveld(txtLogo); }
