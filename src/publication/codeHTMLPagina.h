#pragma once
// The frame of a web result page and its fixed sections, written as lines into the page's line
// list, which the page writer saves whole. A line may hold line breaks of its own (a template
// piece, a stylesheet); it is saved as it stands, followed by one line end.
//
// Messages that only an interactive run may show (a template that is not there) are added to
// `meldingen`; the caller shows them in a box or puts them on the main window's FTP label.
#include <QString>
#include <QStringList>
#include <cstdint>

struct tROOSTERINFO;

namespace codeHTML {

// The web address the credit line at the foot of a page links to.
extern const QString html_voetlink;

// The page head and the start of the body; with `alleen_body` only the body content is opened.
void html_paginakop(QStringList& pagina, const QString& titel, bool inline_afbeelding, bool alleen_body,
                    QStringList& meldingen);
// The footer: the template's tail, or the credit line, and the closing tags.
void html_paginavoet(QStringList& pagina, bool alleen_body, QStringList& meldingen);

// The whole template, trimmed of leading and trailing blanks; empty for a blank path or a file that
// cannot be read (then "De html-sjabloon '<path>' is niet aangetroffen." goes to `meldingen`).
QString lees_html_sjabloon(const QString& pad, QStringList& meldingen);

// The caller's HTML as a section with that identifier; line marks (code 7) become "<br>" line
// ends, those at the end are dropped. A blank text writes nothing.
void html_tekstblok(QStringList& pagina, const QString& tekst, const QString& id);
void html_juryleden(const tROOSTERINFO& info, QStringList& pagina);
void html_schrijvers(const tROOSTERINFO& info, QStringList& pagina);
void html_toezichthouder(const tROOSTERINFO& info, QStringList& pagina);
// The legend of the elimination codes used in the schedule grid, when there are any.
void html_uitcodes(QStringList& pagina, int16_t ringtype);

} // namespace codeHTML
