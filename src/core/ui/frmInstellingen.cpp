/*
 * Builds the settings dialog's widgets at twips positions on five tabs, connects their signals to
 * the *_Click handlers, and moves values between the widgets and the frmInstellingenModel member.
 * The constructor ends with Form_Load, which loads the model and then fills every widget through
 * toon_model. Each combo-box or browse handler copies its widget's value into the model, calls the
 * model's handler and shows the result. OK copies every widget back through lees_model before the
 * model's OK and accept; Cancel calls the model's Cancel and reject without reading the widgets.
 */
#include "core/ui/frmInstellingen.h"

#include "core/ui/codeGotoNextControl.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/VbColor.h"
#include "platform/ui/Tabvolgorde.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

// The colour preview: the chosen background with a sample text in the chosen font.
class Kleurvoorbeeld : public QWidget {
public:
    explicit Kleurvoorbeeld(QWidget* parent) : QWidget(parent) {}

    // Stores the colour and font and only schedules a repaint; all drawing happens in paintEvent.
    void toon(int32_t achtergrond, const QString& fontnaam)
    {
        achtergrond_ = achtergrond;
        fontnaam_ = fontnaam;
        update();
    }
    // The last colour passed to toon, or white until toon is first called.
    int32_t BackColor() const { return achtergrond_; }

protected:
    // Fills the whole widget with the background colour, then draws "tekst  " in the window-text
    // colour and "tekst" in red right after it, showing plain and highlighted text on the same
    // background.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), vbcolor::to_qcolor(achtergrond_));
        QFont font = p.font();
        // An empty font name keeps the painter's default family.
        if (!fontnaam_.isEmpty())
            font.setFamily(fontnaam_);
        p.setFont(font);
        const QFontMetrics maten(font);
        const int links = twips::to_pixels(30);
        // The baseline is 30 twips plus the font's ascent, so the top of the text sits 30 twips
        // below the top edge.
        const int basislijn = twips::to_pixels(30) + maten.ascent();
        const QString eerste = QStringLiteral("tekst  ");
        p.setPen(vbcolor::to_qcolor(vbcolor::vbWindowText));
        p.drawText(links, basislijn, eerste);
        p.setPen(QColor(238, 0, 0));
        // The second word starts where the first string ends, including its two trailing spaces.
        p.drawText(links + maten.horizontalAdvance(eerste), basislijn, QStringLiteral("tekst"));
    }

private:
    int32_t achtergrond_ = vbcolor::vbWhite;
    QString fontnaam_;
};

namespace {

// Creates a child of ouder, names it and places it in twips; the Qt parent owns it from then on.
template <typename Control>
Control* maak(QWidget* ouder, const char* naam, double links, double boven, double breedte, double hoogte)
{
    auto* control = new Control(ouder);
    control->setObjectName(QLatin1String(naam));
    twips::plaats(*control, links, boven, breedte, hoogte);
    return control;
}

QLabel* label(QWidget* ouder, const QString& tekst, double links, double boven, double breedte, double hoogte)
{
    auto* l = maak<QLabel>(ouder, "", links, boven, breedte, hoogte);
    l->setText(tekst);
    return l;
}

QGroupBox* frame(QWidget* ouder, const QString& titel, double links, double boven, double breedte, double hoogte)
{
    auto* f = maak<QGroupBox>(ouder, "", links, boven, breedte, hoogte);
    f->setTitle(titel);
    return f;
}

// A browse button: a picture, no caption.
QPushButton* bladerknop(QWidget* ouder, const char* naam, double links, double boven)
{
    // Every browse button has the same fixed 420 by 345 twips size.
    auto* knop = maak<QPushButton>(ouder, naam, links, boven, 420, 345);
    knop->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    // With autoDefault off, focusing the button does not make it the dialog button that Enter
    // presses.
    knop->setAutoDefault(false);
    return knop;
}

void toon_lijst(QComboBox& lijst, const Keuzelijst& keuze)
{
    // The list is cleared first, so repeated calls replace the items instead of appending
    // duplicates.
    lijst.clear();
    lijst.addItems(keuze.items);
    lijst.setCurrentIndex(keuze.ListIndex);
}

} // namespace

frmInstellingen::frmInstellingen(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmInstellingen"));
    setWindowTitle(QStringLiteral("Bestand | Instellingen"));
    setFixedSize(twips::to_pixels(8400), twips::to_pixels(6120));
    // Set before Form_Load runs at the end of the constructor.
    model.venster = this;

    SSTab1 = maak<QTabWidget>(this, "SSTab1", 120, 120, 8160, 5280);
    // The pages are created without a parent; addTab reparents them to the tab widget, which then
    // owns them.
    auto* algemeen = new QWidget;
    auto* opmaak = new QWidget;
    auto* ftp = new QWidget;
    auto* mappen = new QWidget;
    auto* locaties = new QWidget;
    SSTab1->addTab(algemeen, QStringLiteral("Algemeen"));
    SSTab1->addTab(opmaak, QStringLiteral("Opmaak"));
    SSTab1->addTab(ftp, QStringLiteral("FTP"));
    SSTab1->addTab(mappen, QStringLiteral("Mappen"));
    SSTab1->addTab(locaties, QStringLiteral("Locaties"));

    // "Algemeen"
    QGroupBox* valuta = frame(algemeen, QStringLiteral("Valuta"), 120, 120, 3600, 900);
    label(valuta, QStringLiteral("Valuta"), 240, 420, 900, 285);
    cmbValutaSymbool = maak<QComboBox>(valuta, "cmbValutaSymbool", 1200, 360, 1800, 345);
    // Editable, so a symbol that is not in the list can be typed; lees_model reads currentText,
    // not an index.
    cmbValutaSymbool->setEditable(true);
    QGroupBox* taal = frame(algemeen, QStringLiteral("Taal (roosterkoppen en exports)"), 120, 1200, 3600, 1500);
    for (size_t i = 0; i < optTaal.size(); ++i) {
        // The three buttons share the name "optTaal", are stacked 360 twips apart (at 360, 720 and
        // 1080) and, sharing a parent, are mutually exclusive.
        optTaal[i] = maak<QRadioButton>(taal, "optTaal", 240, 360 + 360 * double(i), 2400, 300);
        optTaal[i]->setText(QLatin1String(frmInstellingenModel::optTaal_Caption[i]));
        // This Index property is what bepaal_volgende_control reports for these buttons.
        optTaal[i]->setProperty(codeGotoNextControl::eigenschap_index, int(i));
    }

    // "Opmaak"
    QGroupBox* rooster = frame(opmaak, QStringLiteral("Rooster"), 120, 120, 7800, 2400);
    label(rooster, QStringLiteral("Selectiekleur"), 240, 420, 1680, 285);
    cmbSelectieKleur = maak<QComboBox>(rooster, "cmbSelectieKleur", 1980, 360, 3000, 345);
    picTestKleur = maak<Kleurvoorbeeld>(rooster, "picTestKleur", 5160, 300, 2400, 465);
    label(rooster, QStringLiteral("Achtergrondkleur"), 240, 1020, 1680, 285);
    cmbAchtergrondkleur = maak<QComboBox>(rooster, "cmbAchtergrondkleur", 1980, 960, 3000, 345);
    picTestAchtergrondkleur = maak<Kleurvoorbeeld>(rooster, "picTestAchtergrondkleur", 5160, 900, 2400, 465);
    label(rooster, QStringLiteral("Lettertype"), 240, 1620, 1680, 285);
    cmbFontName = maak<QComboBox>(rooster, "cmbFontName", 1980, 1560, 3000, 345);

    // "FTP"
    QGroupBox* ftpframe = frame(ftp, QStringLiteral("FTP"), 120, 120, 7800, 3600);
    label(ftpframe, QStringLiteral("FTP host-adres"), 240, 420, 2400, 285);
    txtFTPurl = maak<QLineEdit>(ftpframe, "txtFTPurl", 2760, 360, 4800, 345);
    label(ftpframe, QStringLiteral("Gebruikersnaam"), 240, 900, 2400, 285);
    txtFTPusername = maak<QLineEdit>(ftpframe, "txtFTPusername", 2760, 840, 4800, 345);
    label(ftpframe, QStringLiteral("Wachtwoord"), 240, 1380, 2400, 285);
    txtFTPpassword = maak<QLineEdit>(ftpframe, "txtFTPpassword", 2760, 1320, 4800, 345);
    // Only the display is masked; text() still reads and writes the plain password.
    txtFTPpassword->setEchoMode(QLineEdit::Password);
    label(ftpframe,
          QStringLiteral(" Doelmap (relatief pad t.o.v. de root van de ftp-site) voor\nde uitslagen"), 240, 1800,
          7320, 540);
    txtFTPmapUitslagen = maak<QLineEdit>(ftpframe, "txtFTPmapUitslagen", 2760, 2400, 4800, 345);
    chkFTPPassiveModus = maak<QCheckBox>(ftpframe, "chkFTPPassiveModus", 240, 2940, 2400, 300);
    chkFTPPassiveModus->setText(QStringLiteral("Passive modus"));

    // "Mappen"
    QGroupBox* monitor = frame(mappen, QStringLiteral("Monitorprogramma"), 120, 60, 7800, 2640);
    // The text comes from the model in toon_model; word wrap lets it fill the 720-twip height.
    Label1 = maak<QLabel>(monitor, "Label1", 240, 300, 7440, 720);
    Label1->setWordWrap(true);
    label(monitor, QStringLiteral("Monitor-map voor de dressuuruitslagen (standaard is dat de map 'GEDEELD') "),
          240, 1080, 7440, 255);
    txtMonitorPadDressuur = maak<QLineEdit>(monitor, "txtMonitorPadDressuur", 240, 1350, 6840, 345);
    btnDressuurMap = bladerknop(monitor, "btnDressuurMap", 7200, 1350);
    label(monitor, QStringLiteral("Monitor-map voor de springuitslagen (standaard is dat de map 'GEDEELD') "), 240,
          1770, 7440, 255);
    txtMonitorPadSpringen = maak<QLineEdit>(monitor, "txtMonitorPadSpringen", 240, 2040, 6840, 345);
    btnSpringMap = bladerknop(monitor, "btnSpringMap", 7200, 2040);
    QGroupBox* standaard = frame(mappen, QStringLiteral("Standaardmappen"), 120, 2760, 7800, 1740);
    label(standaard, QStringLiteral("Map voor Documenten (standaard is dat de map 'DOCUMENTEN')"), 240, 300, 7440,
          255);
    txtDocumentenpad = maak<QLineEdit>(standaard, "txtDocumentenpad", 240, 570, 6840, 345);
    btnDocumentenpad = bladerknop(standaard, "btnDocumentenpad", 7200, 570);
    label(standaard, QStringLiteral("Map voor HTML bestanden (standaard is dat de map 'HTML')"), 240, 1020, 7440,
          255);
    txtHtmlpad = maak<QLineEdit>(standaard, "txtHtmlpad", 240, 1290, 6840, 345);
    btnHtmlpad = bladerknop(standaard, "btnHtmlpad", 7200, 1290);

    // "Locaties"
    QGroupBox* tekstverwerker = frame(locaties, QStringLiteral("Locatie Tekstverwerker"), 120, 120, 7800, 960);
    Text1 = maak<QLineEdit>(tekstverwerker, "Text1", 240, 420, 6840, 345);
    Command3D3 = bladerknop(tekstverwerker, "Command3D3", 7200, 420);

    btnOK = maak<QPushButton>(this, "btnOK", 5640, 5580, 1215, 375);
    btnOK->setText(QStringLiteral("&OK"));
    btnCancel = maak<QPushButton>(this, "btnCancel", 6960, 5580, 1215, 375);
    btnCancel->setText(QStringLiteral("&Annuleren"));

    // activated fires only on a user's choice, so the setCurrentIndex calls in toon_model do not
    // start these handlers.
    connect(cmbAchtergrondkleur, &QComboBox::activated, this, [this] { cmbAchtergrondkleur_Click(); });
    connect(cmbSelectieKleur, &QComboBox::activated, this, [this] { cmbSelectieKleur_Click(); });
    connect(cmbFontName, &QComboBox::activated, this, [this] { cmbFontName_Click(); });
    connect(btnDressuurMap, &QPushButton::clicked, this, [this] { btnDressuurMap_Click(); });
    connect(btnSpringMap, &QPushButton::clicked, this, [this] { btnSpringMap_Click(); });
    connect(btnDocumentenpad, &QPushButton::clicked, this, [this] { btnDocumentenpad_Click(); });
    connect(btnHtmlpad, &QPushButton::clicked, this, [this] { btnHtmlpad_Click(); });
    connect(Command3D3, &QPushButton::clicked, this, [this] { Command3D3_Click(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // The dialog opens on its first field, not on the tabs above it.
    tabvolgorde::zet(*this, {cmbValutaSymbool});

    // Runs last because toon_model writes into every widget pointer, and the connections already
    // exist when the values are shown.
    Form_Load();
}

void frmInstellingen::Form_Load()
{
    model.Form_Load();
    toon_model();
}

void frmInstellingen::toon_model()
{
    Text1->setText(model.Text1);
    // The model's CRLF line breaks become LF for the label.
    Label1->setText(QString(model.Label1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (size_t i = 0; i < optTaal.size(); ++i)
        optTaal[i]->setChecked(model.optTaal[i]);
    cmbValutaSymbool->clear();
    cmbValutaSymbool->addItems(model.cmbValutaSymbool_List);
    // Clearing the index first means the edit text shows the model's symbol, even when it matches
    // no list item.
    cmbValutaSymbool->setCurrentIndex(-1);
    cmbValutaSymbool->setEditText(model.cmbValutaSymbool);
    toon_lijst(*cmbAchtergrondkleur, model.cmbAchtergrondkleur);
    toon_lijst(*cmbSelectieKleur, model.cmbSelectieKleur);
    toon_lijst(*cmbFontName, model.cmbFontName);
    toon_voorbeelden();
    txtDocumentenpad->setText(model.txtDocumentenpad);
    txtHtmlpad->setText(model.txtHtmlpad);
    txtMonitorPadDressuur->setText(model.txtMonitorPadDressuur);
    txtMonitorPadSpringen->setText(model.txtMonitorPadSpringen);
    txtFTPurl->setText(model.txtFTPurl);
    txtFTPusername->setText(model.txtFTPusername);
    txtFTPpassword->setText(model.txtFTPpassword);
    txtFTPmapUitslagen->setText(model.txtFTPmapUitslagen);
    // The model holds a number; only the value 1 counts as checked.
    chkFTPPassiveModus->setChecked(model.chkFTPPassiveModus == 1);
}

void frmInstellingen::lees_model()
{
    model.Text1 = Text1->text();
    for (size_t i = 0; i < optTaal.size(); ++i)
        model.optTaal[i] = optTaal[i]->isChecked();
    model.cmbValutaSymbool = cmbValutaSymbool->currentText();
    // Only the chosen indices go back to the model, never the list items.
    model.cmbAchtergrondkleur.ListIndex = cmbAchtergrondkleur->currentIndex();
    model.cmbSelectieKleur.ListIndex = cmbSelectieKleur->currentIndex();
    model.cmbFontName.ListIndex = cmbFontName->currentIndex();
    model.txtDocumentenpad = txtDocumentenpad->text();
    model.txtHtmlpad = txtHtmlpad->text();
    model.txtMonitorPadDressuur = txtMonitorPadDressuur->text();
    model.txtMonitorPadSpringen = txtMonitorPadSpringen->text();
    model.txtFTPurl = txtFTPurl->text();
    model.txtFTPusername = txtFTPusername->text();
    model.txtFTPpassword = txtFTPpassword->text();
    model.txtFTPmapUitslagen = txtFTPmapUitslagen->text();
    model.chkFTPPassiveModus = chkFTPPassiveModus->isChecked() ? 1 : 0;
}

void frmInstellingen::toon_voorbeelden()
{
    // Both previews use the same font name, picTest_FontName.
    picTestAchtergrondkleur->toon(model.picTestAchtergrondkleur_BackColor, model.picTest_FontName);
    picTestKleur->toon(model.picTestKleur_BackColor, model.picTest_FontName);
}

void frmInstellingen::cmbAchtergrondkleur_Click()
{
    // The index is copied first, so the model's handler works from the user's choice; the previews
    // are redrawn afterwards with the colours the model now holds.
    model.cmbAchtergrondkleur.ListIndex = cmbAchtergrondkleur->currentIndex();
    model.cmbAchtergrondkleur_Click();
    toon_voorbeelden();
}

void frmInstellingen::cmbSelectieKleur_Click()
{
    model.cmbSelectieKleur.ListIndex = cmbSelectieKleur->currentIndex();
    model.cmbSelectieKleur_Click();
    toon_voorbeelden();
}

void frmInstellingen::cmbFontName_Click()
{
    model.cmbFontName.ListIndex = cmbFontName->currentIndex();
    model.cmbFontName_Click();
    toon_voorbeelden();
}

// Through member pointers, one routine serves all five browse buttons. It copies the typed text
// into the model, runs the handler, then shows whatever text the model holds afterwards.
void frmInstellingen::blader(QLineEdit& veld, QString frmInstellingenModel::*tekst,
                             void (frmInstellingenModel::*handler)())
{
    model.*tekst = veld.text();
    (model.*handler)();
    veld.setText(model.*tekst);
}

void frmInstellingen::btnDressuurMap_Click()
{
    blader(*txtMonitorPadDressuur, &frmInstellingenModel::txtMonitorPadDressuur,
           &frmInstellingenModel::btnDressuurMap_Click);
}

void frmInstellingen::btnSpringMap_Click()
{
    blader(*txtMonitorPadSpringen, &frmInstellingenModel::txtMonitorPadSpringen,
           &frmInstellingenModel::btnSpringMap_Click);
}

void frmInstellingen::btnDocumentenpad_Click()
{
    blader(*txtDocumentenpad, &frmInstellingenModel::txtDocumentenpad, &frmInstellingenModel::btnDocumentenpad_Click);
}

void frmInstellingen::btnHtmlpad_Click()
{
    blader(*txtHtmlpad, &frmInstellingenModel::txtHtmlpad, &frmInstellingenModel::btnHtmlpad_Click);
}

void frmInstellingen::Command3D3_Click()
{
    blader(*Text1, &frmInstellingenModel::Text1, &frmInstellingenModel::Command3D3_Click);
}

void frmInstellingen::btnOK_Click()
{
    // Copies the widgets into the model first, so the model's OK works on what was typed.
    lees_model();
    model.btnOK_Click();
    accept();
}

void frmInstellingen::btnCancel_Click()
{
    // Nothing is copied from the widgets, so edits made in the dialog do not reach the model.
    model.btnCancel_Click();
    reject();
}

void toon_frmInstellingen(QWidget* eigenaar)
{
    // The dialog lives on the stack and is destroyed when show_modal returns.
    frmInstellingen venster(eigenaar);
    Ui::instance().show_modal(venster);
}
