#pragma once
// The description texts of a schedule, derived from its header line for the outputs: day name,
// method and notation names, ranking groups, jump-off rule, classes with their categories and
// tests, test names, filter texts and the counts of entry groups.
struct tROOSTERINFO;

namespace codeHippodar {

// Fills the record from the open schedule's header line (fields the line lacks keep their value;
// callers pass a fresh record) and derives its description texts.
void haal_roosterinfo(tROOSTERINFO& info);

} // namespace codeHippodar
