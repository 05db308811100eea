/*
 * Holds the captions and tips, in five languages, for the controls of the screen that chooses
 * between printing transactions and the estimated-versus-realized comparison, plus per-language
 * places for its two option buttons. Both lists are keyed by the control's object name: a name
 * appears once with L for its caption and once with D for its tip. Each list is a function-local
 * static, built on the first call and then shared by reference with every caller.
 */
#include "reports/selrelmovimentotexts.h"

namespace SelRelMovimentoTexts {

namespace {
// Short aliases, so each row below reads as name, kind, texts.
constexpr TextoControle::Tipo L = TextoControle::Legenda;
constexpr TextoControle::Tipo D = TextoControle::Dica;
} // namespace

const QList<TextoControle> &Controles()
{
    // Each row's five texts follow the language order of TextoIdiomas; a nullptr slot holds no
    // text for that language in this table.
    static const QList<TextoControle> textos = {
        {"frm_SelRelMovimentoPrevistoRealizado", L, {"Impressão", "Printing", "Impresión", "Impression", "Stampa"}},
        {"rb_RelatorioMovimento", L,
         {"Relatório Lançamentos", "Transaction", "Transacción", "Transactions", "Operazione"}},
        {"rb_RelatorioMovimento", D,
         {"Seleciona a opção de impressão de lançamentos", "Selects the Option to Print Transactions",
          "Selecciona la opción para imprimir transacciones", "Sélectionne l´option transactions d´impression",
          "Selezionare l´opzione di operazioni di stampa"}},
        {"rb_ComparativoPrevistoRealizado", L,
         {"Relatório Comparativo Previsto e Realizado", "Comparative Estimated and Realized Amount ",
          "Comparación Valores Estimados y Realizados ", "Comparatif Valeur Estimée et Réalisée",
          "Valore comparato stimato e realizzato"}},
        {"rb_ComparativoPrevistoRealizado", D,
         {"Seleciona a impressão  do comparativo previsto e realizado",
          "Selects the Print Option of the Comparative between Estimated and realized Amount",
          "Selecciona la opción de impresión de la comparación entre el valor estimado y realizado",
          "Sélectionne l´option d´impression de la comparaison entre la valeur estimée et réalisée",
          "Seleziona l´opzione Stampa del comparativa tra il valore stimato e realizzato"}},
        {"sbt_ExportaExcel", L, {"E&xcel", nullptr, nullptr, nullptr, nullptr}},
        {"sbt_ExportaExcel", D,
         {"Exporta para Excel", "Export to Excel", "Exporta a Excel", "Exporter vers Excel", "Esporta in Excel"}},
        {"sbt_MovimentoImprimir", L, {"I&mprimir", "Print", nullptr, "Imprimer", "Stampa"}},
        {"sbt_MovimentoImprimir", D,
         {"Imprime a opção selecionada", "Prints the Selected Option", "Imprime la Opción Seleccionada",
          "Exécute l´option sélectionnée", "Esegue l´opzione selezionata"}},
        {"sbt_MovimentoConsultaPeriodoSair", L, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
        {"sbt_MovimentoConsultaPeriodoSair", D,
         {"Sai da tela de impressão ", "Exits the Print Screen", "Salir de la pantalla", "Quitte les écrans",
          "Esce dalla schermata"}},
    };
    return textos;
}

const QList<PosicaoControle> &Posicoes()
{
    // Each control has two five-entry arrays, one slot per language. The comparison button differs
    // from the transactions button only in the fourth slot of its second array, which is 230.
    static const QList<PosicaoControle> posicoes = {
        {"rb_RelatorioMovimento", {-1, 4, 4, 4, 4}, {-1, -1, -1, -1, -1}},
        {"rb_ComparativoPrevistoRealizado", {-1, 4, 4, 4, 4}, {-1, -1, -1, 230, -1}},
    };
    return posicoes;
}

} // namespace SelRelMovimentoTexts
