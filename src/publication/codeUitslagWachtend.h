#pragma once
// TO BE REMOVED: stand-ins for the parts the web result page uses that are being built elsewhere
// (HTML cells, pictures, page frame, file list and upload queue; per-judge ranks). Each does the
// least the page needs
// until the real one replaces it.
#include <QString>
#include <QStringList>
#include <cstdint>

struct tROOSTERINFO;

namespace codeUitslagWachtend {

QString haal_RangPerJury(int16_t inr, int16_t jurylid);
void bepaal_RangPerJury(const QString& aanroeper);

QString html_tekst(const QString& tekst);
QString html_td(const QString& uitlijning, int breedte, bool vet, QString& tekst);
QString html_th(const QString& uitlijning, int breedte, QString& tekst);
QString html_td_leeg();
QString html_th_leeg();
QString html_vlag(const QString& code, const QString& alternatief);
QString html_logo(const QString& pad, bool inline_afbeelding);

void html_paginakop(QStringList& regels, const QString& titel, bool inline_afbeelding, bool alleen_body);
void html_paginavoet(QStringList& regels, bool alleen_body);
void html_tekstblok(QStringList& regels, const QString& tekst, const QString& id);
void html_juryleden(const tROOSTERINFO& info, QStringList& regels);
void html_schrijvers(const tROOSTERINFO& info, QStringList& regels);
void html_toezichthouder(const tROOSTERINFO& info, QStringList& regels);
void html_uitcodes(QStringList& regels, int16_t manier);

extern QStringList lstFTPfilesIntern;
extern QStringList lstFTPfilesExtern;
void publicatielijst_leegmaken();
void publicatielijst_toevoegen(const QString& bestand, const QString& submap);
void publicatiebestanden_kopieren(const QString& doelmap);
void ftp_bestanden_in_wachtrij(const QStringList& lijst, const QString& doelmap);

} // namespace codeUitslagWachtend
