#pragma once
// Every window that logic opens through an opener, registered in one place: the program calls this
// at start, and tests of the main window do the same.

// Registers the windows' openers and the makers of the hidden calculators.
void registreer_vensters();
