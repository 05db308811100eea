/*
 * Holds the fixed texts of the account-entries period dialog, printout and spreadsheet as constant
 * tables: each TextoIdiomas gives one text in five languages in the column order P, I, E, F, T,
 * and each Texto pairs a widget's object name with such a row. Nothing here runs or changes at run
 * time. The printout and the sheet keep tables of their own even where the words match, so
 * changing one leaves the other as it is. Array sizes must stay equal to the extern declarations
 * in the header.
 */
#include "entries/relmovimentocontatexts.h"

namespace RelMovimentoContaTexts {

// Title of the period dialog's window, one text per language.
const TextoIdiomas Janela = {"Impressão", "Printing", "Impresión", "Impression", "Stampa"};

// Eight rows, the size declared in the header, so adding a row means changing the extern too. An &
// in a caption marks the letter Qt underlines as the keyboard shortcut, so "&Sair" gives Alt+S in
// Portuguese; the other languages' captions have no & and so no shortcut.
const Texto Legendas[8] = {
    {"lbl_PeriodoDoMovimento",
     {"Período de Lançamentos p/ Impressão", "Transaction Period for Printing",
      "Período de transacción para impresión", "Période de Transactions d´Impression",
      "Periodo di operazione per la stampa"}},
    {"sbt_MovimentoImprimir", {"I&mprimir", "Report", "Informe", "Rapport", "Rapporto"}},
    {"sbt_PeriodoImpressaoSair", {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
    {"lbl_DataInicial", {"Data Inicial", "Initial Date", "Fecha Inicial", "Date Initiale", "Data Iniziale"}},
    {"lbl_DataFinal", {"Data Final", "Final Date", "Fecha Final", "Date Finale", "Data Finale"}},
    {"lbl_a", {"   à", "to", "a", "   à", "   a"}},
    {"rb_DataMovimento",
     {"Data Movimento", "Transaction Date", "Fecha Transacción", "Date de la Transaction", "Data Operazione"}},
    {"rb_DataEfetivacao", {"Data Efetivação", "Posting Date", "Fecha Efectiva", "Date d´Effet", "Data Effettiva"}},
};

// Keyed by object name like Legendas, but not the same set: the two date pickers and
// sbt_ExportaExcel have a hint here and no caption row there, while the labels and "lbl_a" have a
// caption and no hint.
const Texto Dicas[7] = {
    {"sbt_MovimentoImprimir",
     {"Imprime o Relatório", "Print the Transaction Report", "Imprimir el informe de transacciones",
      "Imprimer le rapport de transactions", "Stampa l´operazione Rapporto"}},
    {"sbt_PeriodoImpressaoSair",
     {nullptr, "Exits the Print Screen", "Salir de la pantalla", "Quitte les écrans", "Esce dalla schermata"}},
    {"dtp_DataInicial",
     {"Digite a Data Inicial do Período", "Type the Initial Date for the Period", "Introduzca la fecha inicial",
      "Tapez la date initiale pour la période", "Digitare la data iniziale per il periodo"}},
    {"dtp_DataFinal",
     {"Digite a Data Final do Período", "Type the Final Date for the Period", "Introduzca la fecha final",
      "Tapez la date finale pour la période", "Digitare la data finale per il periodo"}},
    {"rb_DataMovimento",
     {"Selecione a consulta por data de movimento", "Select Transaction Date for Print",
      "Seleccione fecha de transacción para imprimir", "Sélectionnez Date de la Transaction pour impression",
      "Seleziona per data Operazioni di stampa"}},
    {"rb_DataEfetivacao",
     {"Selecione a consulta por data de efetivação", "Select Posting Date for Print",
      "Seleccione fecha de efectiva para imprimir", "Sélectionnez Date d´Effet pour impression",
      "Seleziona per data effettiva di stampa"}},
    {"sbt_ExportaExcel",
     {"Exporta para Excel", "Export to Excel", "Exporta a Excel", "Exporter vers Excel", "Esporta in Excel"}},
};

// Each language's text holds a \r between its two parts.
const TextoIdiomas DataInicialMaior = {"Data Inicial Maior\rque Data Final", "Initial Date Greater\rthan Final Date",
                                       "Fecha Inicial Más\rGrande que Fecha Final",
                                       "Date Initiale Supérieure\rà la Date Finale",
                                       "Data Inizio Maggiore\rche Data Fine"};
// The French and Italian texts carry no \r, so they stay a single part.
const TextoIdiomas SemMovimentos = {"Não Há Movimentos\rà Serem Impressos", "No Transactions\rTo Be Printed",
                                    "No Hay Transacciones\rse van a Imprimir", "Aucune Donnée à Imprimer",
                                    "Non c´è nulla da stampare"};
const TextoIdiomas TituloSemMovimentos = {"Atenção", "Attention", "Atención", "Attention", "Attenziine"};
// The sheet could not be written; the system's reason follows.
const TextoIdiomas PlanilhaNaoGravada = {"Erro ao gravar o arquivo.\r", "Error writing file.\r",
                                         "Error al escribir el archivo.\r",
                                         "Erreur lors de l´écriture du fichier.\r",
                                         "Errore durante la scrittura del file.\r"};

// Worked in English, the three pieces joined with the account and the two dates give "Report -
// Transactions Account " + account + " of " + start + " to " + end; the leading and trailing
// spaces inside the pieces are what separate the joined values, so trimming them runs the words
// together.
const TextoIdiomas LinhaTitulo[3] = {
    {"Relatório - Lançamentos da Conta ", "Report - Transactions Account ", "Informe - Transacciones de la Cuenta ",
     "Transactions de Compte en ", "Rapporto - Operazioni Conto "},
    {" de ", " of ", " ", " ", " "},
    {" à ", " to ", " a ", " au ", " al "},
};
// Names the date the period was chosen on when the base is BaseData::Movimento; BaseEfetivacao
// below is its counterpart for BaseData::Efetivacao.
const TextoIdiomas BaseMovimento = {"Data Movimento", "Transaction Date", "Fecha Transacción",
                                    "Date des Transactions", "Data Operazione"};
const TextoIdiomas BaseEfetivacao = {"Data Efetivação", "Posting Date", "Fecha Efeciva", "Date d´Effet",
                                     "Data Effettiva"};
const TextoIdiomas TituloRelatorio = {"Movimento da Conta", "Report Transactions Accounts",
                                      "Informe Transacciones de la Cuentas", "Rapport Transactions de Comptes",
                                      "Rapporto Operazioni Conti"};
const TextoIdiomas Pagina = {"Página", "  Page", "Página", "  Page", "Pagina"};
// Ten headings against nine in PlanilhaCabecalho: the fifth, " I ", has no counterpart among the
// sheet's headings, so indexes after it differ by one between the two tables.
const TextoIdiomas CabecalhoColuna[10] = {
    {"Movimento", "Transaction", "Transacción", "Transaction", "Operazione"},
    {"Efetivação", "Posting", "Efectiva", "d´Effet", "Effettiva"},
    {"Subcateg.", "Subcateg.", "Subcateg.", "Sous-cat.", "Sottocat."},
    {"Categ.", "Categ.", "Categ.", "Catég.", "Categ."},
    {" I ", " I ", " I ", " I ", " I "},
    {"Descrição do Lançamento", "Description", "Descripción", "Description", "Descrizione"},
    {"Previsto", "Estimate", "Estimado", "Estimée", "Stimato"},
    {"Realizado", "Realized", "Realizado", "Réalisée", "Realizzato"},
    {"D/C", "D/C", "D/C", "D/C", "D/C"},
    {"Baixado", "Pay/Rec", "Liquidado", "Payé/Reçu", "Consolidato"},
};
const TextoIdiomas TotalLancamentos = {"Total de Lançamentos' ", "Total Transactions", "Total Transacciones",
                                       "Total des Transactions", "Totale Operazioni"};
const TextoIdiomas Totais = {"Totais ->", "Total ->", "Totales ->", "Totaux ->", "Totali ->"};
const char *const MovimentoDeCaixa = "Movimento de Caixa";
// The same five words as PlanilhaSim, held as plain C strings in the P, I, E, F, T order; the
// accented letters are part of the words.
const char *const PalavrasBaixado[5] = {"SIM", "YES", "SÍ", "OUI", "SÌ"};

const TextoIdiomas NomePlanilha = {"Relatório Lançamentos", "Report Transactions Account",
                                   "Informe Transacciones de la Cuenta", "Rapport Transactions de Compte",
                                   "Rapporto Operazioni Conti"};
// The same pieces as LinhaTitulo except the Italian first piece, which reads "Conti" where the
// printout reads "Conto".
const TextoIdiomas PlanilhaLinhaTitulo[3] = {
    {"Relatório - Lançamentos da Conta ", "Report - Transactions Account ", "Informe - Transacciones de la Cuenta ",
     "Transactions de Compte en ", "Rapporto - Operazioni Conti "},
    {" de ", " of ", " ", " ", " "},
    {" à ", " to ", " a ", " au ", " al "},
};
const TextoIdiomas PlanilhaBaseMovimento = {"Data Movimento", "Transaction Date", "Fecha Transacción",
                                            "Date de la Transaction", "Data Operazione"};
const TextoIdiomas PlanilhaBaseEfetivacao = {"Data Efetivação", "Posting Date", "Fecha Efeciva", "Date d´Effet",
                                             "Data Effettiva"};
// The leading spaces in some headings, such as " Subcateg.", "  Efectiva" and "    Effet", are
// part of the cell text and move the words within their column.
const TextoIdiomas PlanilhaCabecalho[9] = {
    {"Movimento", "Transaction", "Transacción", "Transaction", "Operazione"},
    {"Efetivação", "Posting", "  Efectiva", "    Effet", "Effettiva"},
    {" Subcateg.", "Subcateg.", "Subcateg.", "Sous-cat.", "Sottocat."},
    {"Categ.", "Categ.", "Categ.", "Catég.", "Categ."},
    {"Descrição do Lançamento", "Description", "Descripción", "Description", "Descrizione"},
    {"Previsto", "Estimate", "Estimado", "Estimée", "Stimato"},
    {"Realizado", "Realized", "Realizado", "Réalisée", "Realizzato"},
    {"D/C", "D/C", "D/C", "D/C", "D/C"},
    {"Baixado", "Pay/Rec", "Liquidado", "Payé/Reçu", "Consolidato"},
};
// The three trailing spaces separate the words from the count written after them.
const TextoIdiomas PlanilhaTotal = {"Total de Lançamentos   ", "Total Transactions   ", "Total Transacciones   ",
                                    "Total des Comptes   ", "Totale Operazioni   "};
// The Italian column is an empty string, which matches the Italian count line holding only the
// words and the count; the other languages start with a space.
const TextoIdiomas PlanilhaTotais = {" Totais ->", " Total ->", " Totales ->", " Totaux ->", ""};
const TextoIdiomas PlanilhaSim = {"SIM", "YES", "SÍ", "OUI", "SÌ"};

} // namespace RelMovimentoContaTexts
