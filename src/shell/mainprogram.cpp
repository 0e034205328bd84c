/*
 * Creates the main window, then the two data modules. Freeing deletes only the window and clears
 * its pointer.
 */
#include "mainprogram.h"

#include "dataaccess.h"
#include "mainform.h"
#include "sqliteaccess.h"

void createprogram()
{
    Mainform = new TMainform;
    DataModule1 = new TDataModule1;
    DataModule2 = new TDataModule2;
}

void freeprogram()
{
    delete Mainform;
    Mainform = nullptr;
}
