#pragma once

// The program's two filters on every date field, as the start-up installs
// them: a click selects the part it lands in, and the keys typed spell the
// date kept. Installed for the life of the object.

#include "platform/datesectionclick.h"
#include "platform/datetypedwhole.h"

#include <QApplication>

struct FiltrosDatas
{
    FiltrosDatas()
    {
        qApp->installEventFilter(&clique);
        qApp->installEventFilter(&digitada);
    }
    ~FiltrosDatas()
    {
        qApp->removeEventFilter(&digitada);
        qApp->removeEventFilter(&clique);
    }
    FiltrosDatas(const FiltrosDatas &) = delete;
    FiltrosDatas &operator=(const FiltrosDatas &) = delete;

    DateSectionClick clique;
    DateTypedWhole digitada;
};
