/*
 * Sets the HC marking of the grid's selected rows through one of two dialogs, chosen by
 * singlesignin. The shared globals hc_keuze and geannuleerd carry the choice. regels_hc_instellen
 * sets a default, the dialog's Form_Load turns it into options and marks the question cancelled,
 * and only btnOK_Click clears geannuleerd. After a confirmed choice, each selected entry's record
 * is rewritten and its rider and HC cells are rebuilt.
 */
#include "mainwindow/AfrmRoostersHC.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

using namespace codeHippodar;

namespace AfrmRoostersHC {

namespace {

// Both stay null until registreer_hc_vensters; toon then leaves geannuleerd true, so no rows
// change.
HcVenster hc_venster = nullptr;
HcVenster hc2_venster = nullptr;

void toon(HcVenster venster)
{
    geannuleerd = true;
    if (venster)
        venster();
}

// This schedule's items emptied (whole items only: "12(2)" is not schedule 2's), the new one
// appended, doubled commas made single.
QString nieuwe_rhc(const QString& rhc, const QString& rid, const QString& keuze)
{
    // Trace for rid "3" and choice "2": "3(1),12(2)" splits, loses "3(1)", joins to ",12(2)" and
    // becomes ",12(2),3(2)". Choice "0" appends nothing, so only the removal remains.
    QStringList items = rhc.split(u',');
    for (QString& item : items)
        if (item == rid + QStringLiteral("(0)") || item == rid + QStringLiteral("(1)") || item == rid + QStringLiteral("(2)"))
            item.clear();
    QString uit = items.join(u',');
    if (keuze == u"1" || keuze == u"2")
        uit += u',' + rid + u'(' + keuze + u')';
    return uit.replace(QStringLiteral(",,"), QStringLiteral(","));
}

// The record key that holds the discipline's HC in class-based schedules; other disciplines get an
// empty key, and then no field is written.
QString hc_sleutel(const QString& discipline)
{
    if (discipline == u"D" || discipline == u"AD")
        return QStringLiteral("dh");
    if (discipline == u"S")
        return QStringLiteral("sh");
    if (discipline == u"MD")
        return QStringLiteral("mdh");
    if (discipline == u"MV")
        return QStringLiteral("mvh");
    return {};
}

} // namespace

void registreer_hc_vensters(HcVenster hc, HcVenster hc2)
{
    hc_venster = hc;
    hc2_venster = hc2;
}

void regels_hc_instellen(tROOSTERINFO& info, const QString& /*rid*/, int16_t /*methode*/)
{
    if (veldorineedithc == 0)
        return;
    FlexGrid& grid = grdRooster();
    const auto& k = kolommen;
    // The selection may run upward; it is put in order and clipped to the data rows.
    int van = grid.Row(), tot = grid.RowSel();
    if (van > tot)
        std::swap(van, tot);
    van = std::max(van, 1);
    tot = std::min(tot, grid.Rows() - 1);

    // When every selected row shows the same HC text, the dialog opens on it. Mixed rows give "?",
    // which matches no case and leaves hc_keuze at "-1".
    QSet<QString> markeringen_;
    for (int r = van; r <= tot; ++r)
        markeringen_.insert(grid.TextMatrix(r, k.hc).toUpper());
    const QString enige = markeringen_.size() == 1 ? *markeringen_.begin() : QStringLiteral("?");

    const bool rubriekgebonden = singlesignin == 1;
    hc_keuze = QStringLiteral("-1");
    if (!rubriekgebonden) {
        // In ordinary schedules an empty or plain "HC" cell means by registration, "(HC)" means HC
        // and "()" means not HC.
        if (enige.isEmpty() || enige == u"HC")
            hc_keuze = QStringLiteral("0");
        else if (enige == u"(HC)")
            hc_keuze = QStringLiteral("1");
        else if (enige == u"()")
            hc_keuze = QStringLiteral("2");
        toon(hc_venster);
    } else {
        // Class-based schedules have two states only: empty or "()" is not HC, and either HC form
        // is HC.
        if (enige.isEmpty() || enige == u"()")
            hc_keuze = QStringLiteral("0");
        else if (enige == u"HC" || enige == u"(HC)")
            hc_keuze = QStringLiteral("1");
        toon(hc2_venster);
    }
    if (geannuleerd)
        return;

    const QString sleutel = hc_sleutel(info.rdis);
    for (int r = van; r <= tot; ++r) {
        // The entry number is rounded half to even before the range check.
        const double inr = conv::round_half_even(conv::leading_number(grid.TextMatrix(r, k.inr)));
        if (inr < 1 || inr > MAX_INSCHRIJVINGEN)
            continue;
        QString& record = regelrecords[size_t(inr)];
        if (!rubriekgebonden)
            zet_veld(QStringLiteral("rhc"), record, nieuwe_rhc(haal_veld(QStringLiteral("rhc"), record, TAB), info.rid, hc_keuze), TAB);
        else if (!sleutel.isEmpty())
            zet_veld(sleutel, record, hc_keuze, TAB);
        // The rider and HC cells are rebuilt from the updated record, so the grid shows the new
        // state.
        grid.setTextMatrix(r, k.ruiter, haal_veld(QStringLiteral("na"), record, TAB) + markeringen(info, int32_t(inr)));
        grid.setTextMatrix(r, k.hc, hc_markering(info, record));
    }
    gewijzigd = true;
}

} // namespace AfrmRoostersHC

void frmHCModel::Form_Load()
{
    // Option 0 never starts selected, so a default of "0" opens frmHC with nothing chosen.
    optHC = {false, hc_keuze == u"1", hc_keuze == u"2"};
    geannuleerd = true;
}

void frmHCModel::btnOK_Click()
{
    // The highest selected index wins. With nothing selected, hc_keuze keeps its value but the
    // choice still counts as confirmed.
    for (size_t i = 0; i < optHC.size(); ++i)
        if (optHC[i])
            hc_keuze = QString::number(i);
    geannuleerd = false;
    gesloten = true;
}

// Cancel leaves geannuleerd true, as Form_Load set it.
void frmHCModel::btnCancel_Click() { gesloten = true; }

void frmHC2Model::Form_Load()
{
    // Only "0" or "1" preselects an option; "-1" opens frmHC2 with neither chosen.
    optHC = {hc_keuze == u"0", hc_keuze == u"1"};
    geannuleerd = true;
}

void frmHC2Model::btnOK_Click()
{
    if (!optHC[0] && !optHC[1])
        return;
    hc_keuze = optHC[1] ? QStringLiteral("1") : QStringLiteral("0");
    geannuleerd = false;
    gesloten = true;
}

void frmHC2Model::btnCancel_Click() { gesloten = true; }
