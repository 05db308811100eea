#include "core/globals.h"

QString PastaPrograma;
QString VersaoSistema;
QString IdiomaAtual = QStringLiteral("P");
