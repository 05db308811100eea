/*
 * Holds the five-language texts and layout values of the account-balance window and its outputs.
 * As the texts show, each TextoIdiomas row lists Portuguese, English, Spanish, French and Italian
 * in that order, and the five-entry column arrays follow the grid order of CamposSaldoContas.
 * Controles and Posicoes build their lists once, on first call, and hand back references to them.
 * The loose rows are the pieces the balance code joins into captions and into chart, report and
 * spreadsheet titles. The two radio functions pick a placement for a radio button by event and
 * language.
 */
#include "summaries/saldocontastexts.h"

namespace SaldoContasTexts {

namespace {
using T = TextoControle;
// Hint rows kept private to this file and shared: both account steppers use the four step hints
// and both search buttons use Pesquisa, so each text is written once.
const TextoIdiomas PassoPrimeiro = {"Vai para a primeira conta", "First account", "Primera cuenta", "Premier compte",
                                    "Prima conto"};
const TextoIdiomas PassoAnterior = {"Vai para a conta anterior", "Previous account", "Cuenta Anterior",
                                    "Précédent compte", "Precedente conto"};
const TextoIdiomas PassoProximo = {"Vai para a próxima conta", "Next account", "Siguiente cuenta", "Prochain compte",
                                   "Prossima conto"};
const TextoIdiomas PassoUltimo = {"Vai para a última conta", "Last account", "Última cuenta", "Dernier compte",
                                  "Ultima conto"};
const TextoIdiomas Pesquisa = {"Pesquisa as contas cadastradas", "Consult the registered accounts",
                               "Consultar las cuentas registradas", "Consultez les comptes enregistrés",
                               "Consultazione conti registrati"};
} // namespace

// Each entry names a control by object name, says whether its texts set the caption (T::Legenda)
// or the hint (T::Dica), and gives the five texts; a control with both has two entries. The
// navigator buttons' hints are written out here rather than taken from the Passo rows and differ
// from them in Portuguese wording, so editing one set leaves the other as it was.
const QList<TextoControle> &Controles()
{
    // Built on the first call only. A nullptr cell, as in lbl_ContaFinal's French text, leaves
    // that language without a text in the row. Leading and trailing spaces in some texts are part
    // of the text.
    static const QList<TextoControle> t = {
        {"frmSaldoContas", T::Legenda,
         {"Saldo Contas ", "Accounts Balance", "Saldo de Cuentas", "Solde des Comptes", "Saldo dei Conti"}},
        {"sbt_SaldoContasCancelar", T::Legenda, {"&Cancelar", "Cancel", "Cancelar", "Annuler", "Annula"}},
        {"sbt_SaldoContasCancelar", T::Dica,
         {"Cancela consulta do saldo da(s) conta(s) ou apresentação do gráfico",
          "Cancels consult of the balance of the account (s) or presentation of the chart",
          "Cancela consultar del saldo de la(s) cuenta(s) o presentación del gráfico",
          "Annule à consulter le solde du (des) compte (s) ou la présentation du graphique",
          "Annulla consultazione il saldo del conto(i) o presentazione grafica"}},
        {"sbt_SaldoContasImprimir", T::Legenda, {"I&mprimir", "Report", "Informe", "Rapport", "Rapporto"}},
        {"sbt_SaldoContasImprimir", T::Dica,
         {"Imprime saldo da(s) conta(s)", "Print account balance(s)", "Imprimir saldo(s) de cuenta(s)",
          "Imprimer le(s) solde(s) du compte(s)", "Stampa Saldo di conti"}},
        {"sbt_ExportaExcel", T::Legenda, {"E&xcel", "E&xcel", "E&xcel", "E&xcel", "E&xcel"}},
        {"sbt_ExportaExcel", T::Dica,
         {"Exporta para Excel", "Export to Excel", "Exporta a Excel", "Exporter vers Excel", "Esporta in Excel"}},
        {"sbt_SaldoContasGrafico", T::Legenda, {"Gráfico", "Chart", "Gráfico", "Graphique", "Grafico"}},
        {"sbt_SaldoContasGrafico", T::Dica,
         {"Ativa gráfico do saldo(s) da(s) conta(s)", "Activates chart of the balance of the account(s)",
          "Activa el gráfico del saldo de la(s) cuenta(s)", "Active le graphique du solde du(des) compte(s)",
          "Attiva il grafico del saldo dei conti"}},
        {"sbt_Calculadora", T::Legenda, {"Calculadora", "Calculator", "Calculatora", "Calculatrice", "Calcolatrice"}},
        {"sbt_Calculadora", T::Dica,
         {"Ativa Calculadora", "Run Windows calculator", "Ejecutar la calculadora de Windows",
          "Exécuter la calculatrice Windows", "Esegui la calcolatrice di Windows"}},
        {"dbn_SaldoContasPrimeiro", T::Dica,
         {"Vai para primeira conta", "First account", "Primera cuenta", "Premier compte", "Prima conto"}},
        {"dbn_SaldoContasAnterior", T::Dica,
         {"Vai para conta anterior", "Previous account", "Cuenta Anterior", "Précédent compte", "Precedente conto"}},
        {"dbn_SaldoContasProximo", T::Dica,
         {"Vai para próxima conta ", "Next account", "Siguiente cuenta", "Prochain compte", "Prossima conto"}},
        {"dbn_SaldoContasUltimo", T::Dica,
         {"Vai para última conta", "Last account", "Última cuenta", "Dernier compte", "Ultima conto"}},
        {"sbt_SaldoContasSair", T::Legenda, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
        {"sbt_SaldoContasSair", T::Dica,
         {"Sai da tela de consulta do saldo(s) da(s) conta(s)", "Exits the balance of accounts screen",
          "Salir de la pantalla", "Quitte les écrans", "Esce dalla schermata"}},
        {"gb_SaldoContasContasDataLimite", T::Legenda,
         {" Saldo Contas até a Data Limite ", " Accounts to Deadline Balance ",
          " Saldo cuentas hasta la fecha límite ", " Solde des comptes avant la date limite ",
          " Saldo dei Conti a il Data Limite "}},
        {"btn_SaldoContasInicialPrimeiro", T::Dica, PassoPrimeiro},
        {"btn_SaldoContasInicialRetrocede", T::Dica, PassoAnterior},
        {"btn_SaldoContasInicialAvanca", T::Dica, PassoProximo},
        {"btn_SaldoContasInicialUltimo", T::Dica, PassoUltimo},
        {"btn_SaldoContasFinalPrimeiro", T::Dica, PassoPrimeiro},
        {"btn_SaldoContasFinalRetrocede", T::Dica, PassoAnterior},
        {"btn_SaldoContasFinalAvanca", T::Dica, PassoProximo},
        {"btn_SaldoContasFinalUltimo", T::Dica, PassoUltimo},
        {"btn_DataLimiteSaldoRetrocede", T::Dica,
         {"Vai ao dia anterior", "Go to the previous day", "Ir al día anterior", "Aller au jour précédent",
          "Vai al giorno precedente"}},
        {"btn_DataLimiteSaldoAvanca", T::Dica,
         {"Vai ao próximo dia", "Go to the next day", "Ir al día siguiente", "Aller au jour prochain",
          "Vai al giorno successivo"}},
        {"lbl_SaldoContasContaInicial", T::Legenda, {"Conta", "Account", "Cuenta", "Compte", "Conto"}},
        {"edt_SaldoContasContaInicial", T::Dica,
         {"Digite a conta inicial", "Type the initial account", "Introduzca la cuenta inicial",
          "Tapez le compte initial", "Digitare conto iniziale"}},
        {"sbt_ContaPesquisaInicial", T::Dica, Pesquisa},
        {"sbt_ContaPesquisaFinal", T::Dica, Pesquisa},
        {"lbl_ContaFinal", T::Legenda, {"à", "to", "a", nullptr, "a"}},
        {"edt_SaldoContasContaFinal", T::Dica,
         {"Digite a conta final", "Type the final account", "Introduzca la cuenta final", "Tapez le compte final",
          "Digitare conto finale"}},
        {"lbl_DataLimite", T::Legenda, {"Saldo Até", "Balance until", "Saldo hasta", "Solde jusqu´à", "Saldo fino a"}},
        {"dtp_DataLimiteSaldo", T::Dica,
         {"Digite a data limite para saldo(s)", "Sets the date for balance(s)",
          "Introduzca la fecha límite para el saldo(s)", "Définit la date du solde(s)",
          "Digitare la data limite a saldo"}},
        {"sbt_SaldoContasPesquisar", T::Dica,
         {"Efetua a consulta do saldo da(s) conta(s) selecionada(s) até a data limite",
          "Consult the balance(s) of the selected account(s) by the defined date",
          "Consulte el saldo de la cuenta seleccionada (s) por la fecha definida",
          "Consultez le(s) solde(s) du(des) compte(s) sélectionné(s) à la date définie",
          "Esegue la consultazione il saldo dei conti selezione a il data limite"}},
        {"rb_DataMovimento", T::Legenda, {"Movimento", "Transaction", "Transacción", "Transaction", "Operazione"}},
        {"rb_DataMovimento", T::Dica,
         {"Selecione a consulta por data de movimento", "Select the consult by transaction date (Accrual Method)",
          "Seleccione consultar por fecha transacción (Base Devengado)",
          "Sélectionnez la consult par date transaction (La comptabilité d’engagement)",
          "Selezionare il consulto in base alla data dell´operazione (Principio di Competenza)"}},
        {"rb_DataEfetivacao", T::Legenda, {"Efetivação", "Posting", "Efectiva", "Effet", "Effettiva"}},
        {"rb_DataEfetivacao", T::Dica,
         {"Selecione a consulta por data de efetivação", "Select the consult by posting date (Cash Method)",
          "Seleccione consultar por fecha efectiva (Base Efectivo)",
          "Sélectionnez la consult par date d´effet (La comptabilité de casse)",
          "Selezionare il consulto in base alla data di effettiva (Principio di Cassa)"}},
        {"rb_ValorPrevisto", T::Legenda, {"Previsto ", "Estimate", "Estimado", "Estimée", "Stimato"}},
        {"rb_ValorPrevisto", T::Dica,
         {"Selecione a consulta por valor previsto", "Select the consult by estimate amount",
          "Seleccione consultar por Valor Estimado", "Sélectionnez la consult par valeur estimée",
          "Seleziona la consultazione per Valore Stimato"}},
        {"rb_ValorRealizado", T::Legenda, {"Realizado", "Realized", "Realizado", "Réalisée", "Realizzato"}},
        {"rb_ValorRealizado", T::Dica,
         {"Selecione a consulta por valor realizado", "Select the consult by realized amount",
          "Seleccione consultar por Valor Realizado", "Sélectionnez la consult par valeur réalisée",
          "Seleziona la consultazione per Valore Realizzato"}},
        {"sbt_GraficoPrimeiraPagina", T::Dica,
         {"Vai para a primeira página do gráfico", "Go to the first page of the chart",
          "Ir a la primera página del gráfico", "Aller à la première page du graphique",
          "Vai alla prima pagina grafico"}},
        {"sbt_GraficoPaginaAnterior", T::Dica,
         {"Vai para a página anterior do gráfico", "Go to the previous page of the chart",
          "Ir a la página anterior del gráfico", "Aller à la page précédente du graphique",
          "Vai alla pagina precedente grafico"}},
        {"sbt_GraficoProximaPagina", T::Dica,
         {"Vai para a próxima página do gráfico", "Go to the next page of the chart",
          "Ir a la siguiente página del gráfico", "Aller à la page prochain du graphique",
          "Vai alla prossima pagina grafico"}},
        {"sbt_GraficoUltimaPagina", T::Dica,
         {"Vai para a última página do gráfico", "Go to the last page of the chart",
          "Ir a la última página del gráfico", "Aller à la page dernier du graphique",
          "Vai alla ultima pagina grafico"}},
        {"lbl_Totais", T::Legenda, {"Totais ->", "Total ->", "Totales ->", "Totaux ->", "Totali ->"}},
    };
    // The reference stays valid for the rest of the run, since the list is a function-local
    // static.
    return t;
}

// Seven controls have rows here, each with a name and two lists of five values. The first value of
// every list is -1.
const QList<PosicaoControle> &Posicoes()
{
    static const QList<PosicaoControle> p = {
        {"lbl_SaldoContasContaInicial", {-1, 10, 15, 11, -1}, {-1, -1, -1, -1, -1}},
        {"lbl_ContaFinal", {-1, 159, 160, -1, 160}, {-1, -1, -1, -1, -1}},
        {"lbl_DataLimite", {-1, 370, 375, 360, 375}, {-1, -1, -1, -1, -1}},
        {"gb_ValorPrevistoRealizado", {-1, 372, 372, 372, 372}, {-1, -1, -1, -1, -1}},
        {"rb_DataMovimento", {-1, -1, -1, -1, -1}, {-1, 85, 85, 85, 85}},
        {"sbt_SaldoContasGrafico", {-1, -1, -1, -1, -1}, {-1, -1, -1, 58, -1}},
        {"sbt_Calculadora", {-1, -1, -1, 202, -1}, {-1, -1, -1, 55, -1}},
    };
    // The list has the same lifetime as the one in Controles.
    return p;
}

// Two texts for the print button's hint, one naming the balances and one the chart. The French and
// Italian texts of the first differ from the sbt_SaldoContasImprimir hint in Controles, so which
// one is applied shows in those languages.
const TextoIdiomas DicaImprimirResultados = {"Imprime saldo da(s) conta(s)", "Print account balance(s)",
                                             "Imprimir saldo(s) de cuenta(s)", "Imprimer solde(s) compte(s)",
                                             "Stampa saldo dei conte"};
const TextoIdiomas DicaImprimirGrafico = {"Imprime Gráfico", "Print Chart", "Imprime Gráfico",
                                          "Imprimer le Graphique", "Stampa Grafica"};

// Grid titles in CamposSaldoContas order. LegendaOrdemSaldoContas recognises columns by pieces of
// these words (the account words, DESCRI, DIT, BIT, SALDO, BALANCE, SOLDE), so a retitled column
// must keep its piece or its sort caption turns empty.
const TextoIdiomas TituloColuna[5] = {
    {"CONTA", "ACCOUNT", "CUENTA", "COMPTE", "CONTO"},
    {"DESCRIÇÃO", "DESCRIPTION", "DESCRIPCIÓN", "DESCRIPTION", "DESCRIZIONE"},
    {"DÉBITO", "DEBIT", "DÉBITO", "DÉBIT", "DEBITO"},
    {"CRÉDITO", "CREDIT", "CRÉDITO", "CRÉDIT", "CREDITO"},
    {"SALDO", "BALANCE", "SALDO", "SOLDE", "SALDO"},
};
// Widths of the account and the description columns, one entry per language rather than per
// column.
const int LarguraColunaConta[5] = {62, 77, 67, 71, 63};
const int LarguraColunaDescricao[5] = {293, 293, 303, 299, 307};

// Indexed by column as in CamposSaldoContas. LegendaOrdemSaldoContas takes a row for a title with
// '>', and LegendaOrdemInicialSaldoContas always takes row 0, the account.
const TextoIdiomas OrdemCrescente[5] = {
    {"Ordem Crescente de Conta", "Account in Ascending Order", "Cuenta en Orden Ascendente",
     "Compte en Ordre Croissant", "Conto in Ordine Crescente"},
    {"Ordem Crescente de Descrição", "Description in Ascending Order", "Descripción en Orden Ascendente",
     "Description en Ordre Croissant", "Descrizione in Ordine Crescente"},
    {"Ordem Crescente de Débito", "Debit in Ascending Order", "Débito en Orden Ascendente",
     "Débit en Ordre Croissant", "Debito in Ordine Crescente"},
    {"Ordem Crescente de Crédito", "Credit in Ascending Order", "Crédito en Orden Ascendente",
     "Crédit en Ordre Croissant", "Credito in Ordine Crescente"},
    {"Ordem Crescente de Saldo", "Balance in Ascending Order", "Saldo en Orden Ascendente",
     "Solde en Ordre Croissant", "Saldo in Ordine Crescente"},
};
// Same index, taken for a title with '<' and no '>'.
const TextoIdiomas OrdemDecrescente[5] = {
    {"Ordem Decrescente de Conta", "Account in Descending Order", "Cuenta en Orden Descendente",
     "Compte en Ordre Décroissant", "Conto in Ordine Decrescente"},
    {"Ordem Decrescente de Descrição", "Description in Descending Order", "Descripción en Orden Descendente",
     "Description en Ordre Décroissant", "Descrizione in Ordine Decrescente"},
    {"Ordem Decrescente de Débito", "Debit in Descending Order", "Débito en Orden Descendente",
     "Débit en Ordre Décroissant", "Debito in Ordine Decrescente"},
    {"Ordem Decrescente de Crédito", "Credit in Descending Order", "Crédito en Orden Descendente",
     "Crédit en Ordre Décroissant", "Credito in Ordine Decrescente"},
    {"Ordem Decrescente de Saldo", "Balance in Descending Order", "Saldo en Orden Descendente",
     "Solde en Ordre Décroissant", "Saldo in Ordine Decrescente"},
};

// Message box title. The two range messages that follow share their names with the refusals
// ChecagemFaixaSaldo reports.
const TextoIdiomas TituloMensagem = {"Atenção", "Attention", "Atención", "Attention", "Attenzione"};
const TextoIdiomas ContaInicialInvalida = {"Conta Inicial Inválida", "Invalid Initial Account",
                                          "Cuenta Inicial No Válida", "Compte Initial Non Valide",
                                          "Conto Iniziale Non Valido"};
// The translated texts break the line with a carriage return; the Portuguese text is one line.
const TextoIdiomas ContaInicialMaior = {"Conta Inicial Maior que Conta Final", "Final Account Less\rThan Initial Account",
                                       "Cuenta Final Menos\rque la Cuenta Inicial", "Compte Final Moins\rle Compte Initial",
                                       "Conto Iniziale Superiore\rche Conto Finale"};

// Pieces TituloGraficoSaldoContas joins, in order: this kind, one date basis, one value basis,
// GraficoConta, the range (with GraficoJuncao when the codes differ), GraficoAte and the date.
// English example: "Balance of Accounts - Posting Date - Estimate Amount - Account 5 to 9 until ",
// then the date.
const TextoIdiomas GraficoTipo = {"Saldo das Contas - ", "Balance of Accounts - ", "Saldo de Cuentas - ",
                                  "Solde des Comptes - ", "Saldo dei Conti - "};
const TextoIdiomas GraficoDataMovimento = {"Data do Movimento - ", "Transaction Date - ", "Fecha Transacción - ",
                                           "Date Transaction - ", "Data Operazione - "};
const TextoIdiomas GraficoDataEfetivacao = {"Data de Efetivação - ", "Posting Date - ", "Fecha Efectiva - ",
                                            "Date d´Effet - ", "Data Effettiva - "};
// The value pieces end with no separator, since GraficoConta starts with its own dash.
const TextoIdiomas GraficoValorPrevisto = {"Valor Previsto", "Estimate Amount", "Valor Estimado", "Valeur Estimée",
                                           "Valore Stimato"};
const TextoIdiomas GraficoValorRealizado = {"Valor Realizado", "Realized Amount", "Valor Realizado",
                                            "Valeur Réalisée", "Valore Realizzato"};
const TextoIdiomas GraficoConta = {" - Conta ", " - Account ", " - Cuenta ", " - Compte ", " - Conto "};
const TextoIdiomas GraficoJuncao = {" à ", " to ", " a ", " à ", " a "};
const TextoIdiomas GraficoAte = {" até ", " until ", " hasta ", " jusqu´à ", " fino "};
// Pagina starts TextoPaginaGrafico's label; SufixoPagina goes between the chart title and the page
// numbers in TituloGraficoPaginado.
const TextoIdiomas Pagina = {"Página ", "Page ", "Página ", "Page ", "Pagina "};
const TextoIdiomas SufixoPagina = {" - Página ", " - Page ", " - Página ", " - Page ", " - Pagina "};
// Only the Portuguese cell holds a text; the other four are null.
const TextoIdiomas TituloSerie = {"Saldos", nullptr, nullptr, nullptr, nullptr};

// Like TituloSerie, a text in Portuguese only.
const TextoIdiomas RelatorioCaption = {"Relatório Saldo de Contas", nullptr, nullptr, nullptr, nullptr};
// Report title pieces: RelatorioInicio ends with a space for the range that follows, and the join
// and until pieces carry spaces on both sides.
const TextoIdiomas RelatorioInicio = {"Relatório de Saldo da(s) Conta(s) ", "Report Balance of the Accounts ",
                                      "Informe de Saldo de Cuentas ", "Rapport de Solde des Comptes ",
                                      "Rapporto Saldo di Conti "};
const TextoIdiomas RelatorioJuncao = {" à ", " to ", " to ", " to ", " a "};
const TextoIdiomas RelatorioAte = {" até ", " until ", " hasta ", " jusqu´à ", " fino "};
// The same words as RelatorioInicio without its trailing space.
const TextoIdiomas RelatorioTitulo = {"Relatório de Saldo da(s) Conta(s)", "Report Balance of the Accounts",
                                      "Informe de Saldo de Cuentas", "Rapport de Solde des Comptes",
                                      "Rapporto Saldo di Conti"};
// The filter line's pieces: a date basis followed by a value basis, which starts with its own
// dash.
const TextoIdiomas FiltroDataMovimento = {"Data Movimento", "Transaction Date", "Fecha Transacción",
                                          "Date Transaction", "Data Operazione"};
const TextoIdiomas FiltroDataEfetivacao = {"Data Efetivação", "Posting Date", "Fecha Efectiva", "Date d´Effet",
                                           "Data Effettiva"};
const TextoIdiomas FiltroValorPrevisto = {" - Valor Previsto", " - Estimate Amount", " - Valor Estimado",
                                          " - Valeur Estimée", " - Valore Stimato"};
const TextoIdiomas FiltroValorRealizado = {" - Valor Realizado", " - Realized Amount", " - Valor Realizado",
                                           " - Valeur Réalisée", " - Valore Realizzato"};
// Report column headings in CamposSaldoContas order, in mixed case unlike the grid titles.
const TextoIdiomas RelatorioColuna[5] = {
    {"Conta", "Account", "Cuenta", "Compte", "Conto"},
    {"Descrição da Conta", "Description", "Descripción Cuenta", "Description Compte", "Descrizione Conto"},
    {"Débito", "Debit", "Débito", "Débit", "Debito"},
    {"Crédito", "Credit", "Crédito", "Crédit", "Credito"},
    {"Saldo", "Balance", "Saldo", "Solde", "Saldo"},
};
// Label of the report's total row. Its form differs by language: the Portuguese ends with a colon
// and a space, the Italian with an arrow.
const TextoIdiomas RelatorioTotalContas = {"Total de Contas : ", "Total Account", "Total de Cuenta", "Compte Total",
                                           "Conto Totale ->"};
const TextoIdiomas RelatorioPagina = {"Página", "Page", "Página", "Page", "Pagina"};
// One text for every language, with no translations.
const char *const MovimentoDeCaixa = "Movimento de Caixa";

// Spreadsheet texts: the window title, then the start of the heading that the range and date
// follow, with its join and until pieces, the column headings and the totals label.
const TextoIdiomas PlanilhaTituloJanela = {"Relatório de Saldo da(s) Conta(s)", "Balance Report of the Account(s)",
                                           "Informe de Saldo de la(s) Cuenta(s)", "Rapport de solde du(des) compte(s)",
                                           "Rapporto Saldo di Conti"};
// Each text ends with a space, so the first account code follows directly.
const TextoIdiomas PlanilhaInicio = {"Relatório de Saldo da(s) Conta(s) de ", "Balance Report of the Account(s) in ",
                                     "Informe de Saldo de la(s) Cuenta(s) en ",
                                     "Rapport de solde du(des) compte(s) en ", "Rapporto Saldo di Conti "};
const TextoIdiomas PlanilhaJuncao = {" à ", " to ", " to ", " to ", " a "};
const TextoIdiomas PlanilhaAte = {" até ", " until ", " hasta ", " jusqu´à ", " fino "};
// Same column order as the grid and the report; the English description heading differs from the
// report's.
const TextoIdiomas PlanilhaColuna[5] = {
    {"Conta", "Account", "Cuenta", "Compte", "Conto"},
    {"Descrição da Conta", "Account Description", "Descripción Cuenta", "Description Compte", "Descrizione Conto"},
    {"Débito", "Debit", "Débito", "Débit", "Debito"},
    {"Crédito", "Credit", "Crédito", "Crédit", "Credito"},
    {"Saldo", "Balance", "Saldo", "Solde", "Saldo"},
};
// Same texts as the lbl_Totais caption in Controles.
const TextoIdiomas PlanilhaTotais = {"Totais ->", "Total ->", "Totales ->", "Totaux ->", "Totali ->"};

// Row by int(evento), column by language; a negative language index falls back to the first,
// Portuguese, column. The cast needs evento's value to lie within the four rows.
LugarRadio LugarRadioSelecionado(EventoRadio evento, const QString &idioma)
{
    static constexpr LugarRadio lugares[4][5] = {
        {{92, 70}, {109, 50}, {104, 55}, {119, 42}, {102, 60}},
        {{84, 78}, {102, 58}, {97, 65}, {116, 45}, {96, 65}},
        {{98, 64}, {104, 55}, {98, 64}, {104, 55}, {96, 65}},
        {{87, 77}, {97, 65}, {89, 74}, {97, 65}, {85, 75}},
    };
    // Example: int(evento) 1 and English (index 1) give {102, 58}.
    return lugares[int(evento)][qMax(0, IndiceIdioma(idioma))];
}

// Gives the default placement of a radio button for an event and language, writing *lugar and
// returning true only when one exists. Each event has its own five pairs, except the movement
// date, which reuses LugarRadioSelecionado for every language but Portuguese.
bool LugarRadioPadrao(EventoRadio evento, const QString &idioma, LugarRadio *lugar)
{
    const int i = qMax(0, IndiceIdioma(idioma));
    // A left value of -1 marks no default: the Portuguese efetivacao and previsto pairs have none,
    // while realizado has one in every language.
    static constexpr LugarRadio efetivacao[5] = {{-1, -1}, {103, 58}, {97, 65}, {116, 45}, {96, 65}};
    static constexpr LugarRadio previsto[5] = {{-1, -1}, {104, 55}, {98, 65}, {104, 55}, {96, 65}};
    static constexpr LugarRadio realizado[5] = {{89, 74}, {97, 65}, {89, 74}, {97, 65}, {85, 75}};
    LugarRadio l{-1, -1};
    switch (evento) {
    case EventoRadio::DataMovimento:
        // Portuguese (index 0, also the fallback for a negative index) keeps l at {-1, -1}, so the
        // call returns false.
        if (i > 0)
            l = LugarRadioSelecionado(evento, idioma);
        break;
    case EventoRadio::DataEfetivacao:
        l = efetivacao[i];
        break;
    case EventoRadio::ValorPrevisto:
        l = previsto[i];
        break;
    case EventoRadio::ValorRealizado:
        l = realizado[i];
        break;
    }
    // On false, *lugar is left as it was. Example: ValorPrevisto in English gives previsto[1],
    // {104, 55}, and true.
    if (l.esquerda < 0)
        return false;
    *lugar = l;
    return true;
}

} // namespace SaldoContasTexts
