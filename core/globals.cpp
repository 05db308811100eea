/*
 * Gives each program-wide value its storage and its starting value.
 */
#include "core/globals.h"

QString PastaPrograma;
QString VersaoSistema;
QString IdiomaAtual = QStringLiteral("P");
QString OrigemPesquisa;
int LinhaRelatorio = 1;
QString TextoTotalPaginas;
