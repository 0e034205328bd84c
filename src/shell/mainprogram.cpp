#include "mainprogram.h"

#include "mainform.h"

void createprogram()
{
    Mainform = new TMainform;
}

void freeprogram()
{
    delete Mainform;
    Mainform = nullptr;
}
