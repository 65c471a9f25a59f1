#pragma once
// Test texts write the TAB separator of records as "|", which reads better in a table of cases.
#include <QString>

inline QString tabs(const QString& text) { return QString(text).replace(u'|', u'\t'); }
inline QString tabs(const char16_t* text) { return tabs(QString::fromUtf16(text)); }
inline QString tabs(const char* text) { return tabs(QString::fromUtf8(text)); }
