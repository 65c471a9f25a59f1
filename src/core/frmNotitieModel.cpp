/*
 * Copies the shared secretariat note into the box on load and back on OK, unchanged in both
 * directions.
 */
#include "core/frmNotitieModel.h"

#include "core/codeNotatiesSecretariaat.h"

using codeNotatiesSecretariaat::notitie_secretariaat;

void frmNotitieModel::Form_Load()
{
    txtAlgemeneNotitie = notitie_secretariaat;
}

void frmNotitieModel::btnOK_Click()
{
    notitie_secretariaat = txtAlgemeneNotitie;
}
