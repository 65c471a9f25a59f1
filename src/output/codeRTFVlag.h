#pragma once
// Country flags come as ready picture groups: beside each flag picture lies its rich-text form.
#include <QString>

namespace codeRTF {

// The first balanced group of the file that begins with "{\pict", or "".
QString rtf_pict_uit_bestand(const QString& pad);
// The flag of a country code scaled to 70 %, or "" (also for a code that cannot name a flag file).
// Each code's file is read once until the flags are forgotten.
QString rtf_vlag(const QString& code);
// A document starts with it, so flag files changed since the last one are read afresh.
void vergeet_rtf_vlaggen();

} // namespace codeRTF
