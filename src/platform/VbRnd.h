#pragma once
// The program's pseudo-random numbers. The generator is never seeded, so every start of the
// program draws the same sequence.
namespace vbrnd {

// The next number of the sequence, in [0, 1).
double Rnd();

// Starts the sequence again, as a new start of the program does (tests call it in their fixtures).
void reset_rnd();

} // namespace vbrnd
