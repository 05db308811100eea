/*
 * Starts the application with C numeric formatting, then runs runKrv.
 */
#include "app/startup.h"
#include "platform/numericlocale.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    NumericLocale::pinToC();
    return runKrv(app);
}
