// TO BE REMOVED with the parts named in the header.
#include "publication/codeUitslagWachtend.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarJurytotaal.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarSorteertabel.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace codeUitslagWachtend {

using namespace codeHippodar;

QStringList lstFTPfilesIntern;
QStringList lstFTPfilesExtern;

QString haal_RangPerJury(int16_t, int16_t) { return {}; }
void bepaal_RangPerJury(const QString&) {}

QString html_tekst(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == u'&') {
            const qsizetype puntkomma = tekst.indexOf(u';', i);
            bool verwijzing = puntkomma > i + 1 && puntkomma - i <= 10;
            for (qsizetype j = i + 1; verwijzing && j < puntkomma; ++j)
                verwijzing = tekst[j].isLetterOrNumber() || (j == i + 1 && tekst[j] == u'#');
            uit += verwijzing ? QStringLiteral("&") : QStringLiteral("&amp;");
        } else if (c == u'<') {
            uit += QStringLiteral("&lt;");
        } else if (c == u'>') {
            uit += QStringLiteral("&gt;");
        } else if (c == u'\'') {
            uit += QStringLiteral("&#39;");
        } else if (c == u'"') {
            uit += QStringLiteral("&quot;");
        } else {
            uit += c;
        }
    }
    return uit;
}

namespace {
QString cel(const char* tag, const QString& uitlijning, int breedte, bool vet, QString& tekst)
{
    QString uit = u'<' + QLatin1String(tag);
    const QString u = uitlijning.toLower();
    if (u == u"l")
        uit += QStringLiteral(" align='left'");
    else if (u == u"c")
        uit += QStringLiteral(" align='center'");
    else if (u == u"r")
        uit += QStringLiteral(" align='right'");
    if (breedte >= 0)
        uit += QStringLiteral(" width='%1%'").arg(breedte);
    uit += u'>';
    if (vet)
        uit += QStringLiteral("<b>");
    if (tekst.trimmed().isEmpty())
        tekst = QStringLiteral("&nbsp;");
    uit += tekst;
    if (vet)
        uit += QStringLiteral("</b>");
    return uit + QStringLiteral("</") + QLatin1String(tag) + u'>';
}
} // namespace

QString html_td(const QString& uitlijning, int breedte, bool vet, QString& tekst)
{
    return cel("td", uitlijning, breedte, vet, tekst);
}
QString html_th(const QString& uitlijning, int breedte, QString& tekst)
{
    return cel("th", uitlijning, breedte, false, tekst);
}
QString html_td_leeg() { return QStringLiteral("<td>&nbsp;</td>"); }
QString html_th_leeg() { return QStringLiteral("<th>&nbsp;</th>"); }
QString html_vlag(const QString&, const QString&) { return {}; }
QString html_logo(const QString&, bool) { return {}; }

void html_paginakop(QStringList& regels, const QString& titel, bool, bool)
{
    regels << QStringLiteral("<html><head><title>") + html_tekst(titel) + QStringLiteral("</title></head><body>");
}
void html_paginavoet(QStringList& regels, bool) { regels << QStringLiteral("</body></html>"); }
void html_tekstblok(QStringList& regels, const QString& tekst, const QString& id)
{
    QString t = tekst;
    while (t.endsWith(QChar(7)))
        t.chop(1);
    regels << QStringLiteral("<div id='") + id + QStringLiteral("'>") + t.replace(QChar(7), QStringLiteral("<br>")) +
                  QStringLiteral("</div>");
}
void html_juryleden(const tROOSTERINFO&, QStringList&) {}
void html_schrijvers(const tROOSTERINFO&, QStringList&) {}
void html_toezichthouder(const tROOSTERINFO&, QStringList&) {}
void html_uitcodes(QStringList&, int16_t) {}

void publicatielijst_leegmaken() { lstFTPfilesIntern.clear(); }
void publicatielijst_toevoegen(const QString& bestand, const QString& submap)
{
    if (!QFileInfo(bestand).isFile())
        return;
    const QString item = bestand + u'\t' + submap;
    for (const QString& bestaand : lstFTPfilesIntern)
        if (bestaand.compare(item, Qt::CaseInsensitive) == 0)
            return;
    lstFTPfilesIntern << item;
}
void publicatiebestanden_kopieren(const QString& doelmap)
{
    for (const QString& item : lstFTPfilesIntern) {
        const QStringList velden = item.split(u'\t');
        const QString bron = velden.value(0).trimmed();
        QString map = doelmap + velden.value(1).trimmed();
        if (!map.endsWith(u'/'))
            map += u'/';
        const QString doel = map + QFileInfo(bron).fileName();
        if (doel.compare(bron, Qt::CaseInsensitive) == 0)
            continue;
        QDir().mkpath(map);
        QFile::remove(doel);
        QFile::copy(bron, doel);
    }
}
void ftp_bestanden_in_wachtrij(const QStringList& lijst, const QString& doelmap)
{
    for (const QString& item : lijst)
        lstFTPfilesExtern << item + u'\t' + doelmap;
}

} // namespace codeUitslagWachtend
