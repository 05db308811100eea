/*
 * Supplies the charts window's texts in five languages, each entry giving five cells in the P, I,
 * E, F, T order; the cells read as Portuguese, English, Spanish, French and Italian. Controles
 * keys its texts by a control's object name together with a tag, and Posicoes keys left and width
 * overrides by object name. Both build their table once, in a function-local static on the first
 * call, and return a const reference, so every caller reads the same list. The constants at
 * namespace level hold the pieces of a chart title, the titles of the eighteen kinds picked
 * through TituloTipo, the four series titles, the refusal texts and a few short labels.
 */
#include "summaries/graficostexts.h"

namespace GraficosTexts {

namespace {
// Short aliases for the tag column of the Controles table, so that each row stays compact. A
// control can have both an L row and a D row: sbt_GraficoImprimir, sbt_GraficosSair and every
// rb_Grafico radio appear twice. A lookup therefore has to match the object name together with the
// tag, because the name alone finds two rows.
constexpr TextoControle::Tipo L = TextoControle::Legenda;
// The table lists all of its L rows first and all of its D rows after them. Keeping a new
// control's L text in the first group and its D text in the second preserves that layout. The
// lookup itself does not need this order, since it matches on name and tag.
constexpr TextoControle::Tipo D = TextoControle::Dica;
} // namespace

// Returns the per-control texts of the window. Each row holds the control's object name, an L or D
// tag and five cells in P, I, E, F, T order. The list is built the first time this function runs
// and lasts until the program ends. C++ guarantees that a function-local static is initialised
// exactly once, even when two threads make the first call at the same moment.
const QList<TextoControle> &Controles()
{
    // In the D group, each chart family begins with its rb_ radio, followed by the sbt_ buttons
    // that the radio offers. Examples are rb_GraficoSaldoGeral followed by
    // sbt_GraficoSaldoGeralLinha and sbt_GraficoSaldoGeralBarras, and
    // rb_GraficoDebitoxCreditoMensal followed by sbt_GraficoDebitoxCreditoMensalBarras. The
    // monthly and annual subcategory and category radios use the singular word while the general
    // ones use the plural. This matches TituloTipo, which gives kinds 11, 12, 17 and 18 singular
    // titles and kinds 5 and 6 plural ones. Some cells hold nullptr rather than a string literal.
    static const QList<TextoControle> textos = {
        {"frmMovimentoTipoGraficos", L, {"Opções de Gráficos do Período e Filtro(s) Atual(is)", "Chart Options", "Opciones de Gráficos", "Options Graphiques", "Opzioni Grafiche"}},
        {"sbt_GraficoImprimir", L, {"I&mprimir", "Print", nullptr, "Imprimer", "Stampa"}},
        {"sbt_GraficosSair", L, {"&Sair", "Exit", "Salida", "Exit", "Esci"}},
        {"gb_OpoesdeGraficos", L, {" Opções de Gráficos ", " Chart Options ", " Opciones de Gráficos ", " Options du Graphique ", " Opzioni Grafiche "}},
        {"lbl_GraficosPorPeriodoGeral", L, {"GRÁFICOS POR PERÍODO (GERAL)", "CHARTS BY PERIOD (GENERAL)", "GRÁFICOS POR PERÍODO (GENERAL)", "GRAPHIQUES PAR PÉRIODE (GÉNÉRAL)", "GRAFICO DI PERIODO (GENERALE)"}},
        {"lbl_GraficosPorPeriodoMensal", L, {"GRÁFICOS POR PERÍODO (MENSAL)", "CHARTS BY PERIOD (MONTHLY)", "GRÁFICOS POR PERÍODO (MENSUAL)", "GRAPHIQUES PAR PÉRIODE (MENSUEL)", "GRAFICO DI PERIODO (MENSILE)"}},
        {"lbl_GraficosPorPeriodoAnual", L, {"GRÁFICOS POR PERÍODO (ANUAL)", "CHARTS BY PERIOD (ANNUAL)", nullptr, "GRAPHIQUES PAR PÉRIODE (ANNUEL)", "GRAFICO DI PERIODO (ANNUALE)"}},
        {"rb_GraficosDebitoXCreditoGeral", L, {"CRÉDITO x DÉBITO", "CREDIT X DEBIT", nullptr, "CRÉDIT X DÉBIT", "CREDITO X DEBITO"}},
        {"rb_GraficoDebitoxCreditoMensal", L, {"CRÉDITO x DÉBITO", "CREDIT X DEBIT", nullptr, "CRÉDIT X DÉBIT", "CREDITO X DEBITO"}},
        {"rb_GraficoDebitoxCreditoAnual", L, {"CRÉDITO x DÉBITO", "CREDIT X DEBIT", nullptr, "CRÉDIT X DÉBIT", "CREDITO X DEBITO"}},
        {"rb_GraficoSaldoGeral", L, {"SALDO", "BALANCE", nullptr, "SOLDE", nullptr}},
        {"rb_GraficoSaldoMensal", L, {"SALDO", "BALANCE", nullptr, "SOLDE", nullptr}},
        {"rb_GraficoSaldoAnual", L, {"SALDO", "BALANCE", nullptr, "SOLDE", nullptr}},
        {"rb_GraficoPrevistoRealizadoGeral", L, {"PREVISTO X REALIZADO", "ESTIMATE X REALIZED", "ESTIMADO X REALIZADO", "ESTIMÉE X RÉALISÉE", "STIMATO X REALIZZATO"}},
        {"rb_GraficoPrevistoRealizadoMensal", L, {"PREVISTO X REALIZADO", "ESTIMATE X REALIZED", "ESTIMADO X REALIZADO", "ESTIMÉE X RÉALISÉE", "STIMATO X REALIZZATO"}},
        {"rb_GraficoPrevistoRealizadoAnual", L, {"PREVISTO X REALIZADO", "ESTIMATE X REALIZED", "ESTIMADO X REALIZADO", "ESTIMÉE X RÉALISÉE", "STIMATO X REALIZZATO"}},
        {"rb_GraficoSubCategoriasGeral", L, {"SUBCATEGORIAS", "SUBCATEGORIES", "SUBCATEGORÍAS", "SOUS-CATÉGORIES", "SOTTOCATEGORIE"}},
        {"rb_GraficoSubCategoriasMensal", L, {"SUBCATEGORIA", "SUBCATEGORY", "SUBCATEGORÍA", "SOUS-CATÉGORIE", "SOTTOCATEGORIA"}},
        {"rb_GraficoSubCategoriasAnual", L, {"SUBCATEGORIA", "SUBCATEGORY", "SUBCATEGORÍA", "SOUS-CATÉGORIE", "SOTTOCATEGORIA"}},
        {"rb_GraficoCategoriasGeral", L, {"CATEGORIAS", "CATEGORIES", "CATEGORÍAS", "CATÉGORIES", "CATEGORIE"}},
        {"rb_GraficoCategoriasMensal", L, {"CATEGORIA", "CATEGORY", "CATEGORÍA", "CATÉGORIE", "CATEGORIA"}},
        {"rb_GraficoCategoriasAnual", L, {"CATEGORIA", "CATEGORY", "CATEGORÍA", "CATÉGORIE", "CATEGORIA"}},
        {"lbl_AreaDoGrafico", L, {"Área do Gráfico", "Chart Area", "Área del Gráfico", "Zone Du Graphique", "Area del Grafico"}},
        {"sbt_GraficoImprimir", D,
         {"Imprime gráfico selecionado", "Prints the selected chart", "Imprime el gráfico seleccionado", "Imprime le graphique sélectionné", "Stampa il grafico selezionato"}},
        {"sbt_GraficosSair", D,
         {"Sai da tela de gráficos", "Exits the charts screen", "Salir de la pantalla", "Quitte les écrans", "Esce dalla schermata"}},
        {"sbt_MostraEscondeTodasasOpcoesdeGraficos", D,
         {"Mostra/Oculta as Opções de Gráficos", "Show / Hide Charts Options", "Mostrar / Ocultar las opciones de gráficos", "Afficher / Masquer les Options de Graphiques", "Mostra/Nascondi opzioni Grafici"}},
        {"sbt_GraficoPrimeiraPagina", D,
         {"Primeira página do gráfico", "First page of the chart", "Primera página del gráfico", "Première page graphique", "Prima pagina del grafico"}},
        {"sbt_GraficoPaginaAnterior", D,
         {"Página anterior do gráfico", "Previous page of the chart", "Página anterior del gráfico", "Précédente page graphique", "Pagina precedente del grafico"}},
        {"sbt_GraficoProximaPagina", D,
         {"Próxima Página Gráfico", "Next page of the chart", "Página siguiente del gráfico", "Prochain page graphique", "Prossima pagina del grafico"}},
        {"sbt_GraficoUltimaPagina", D,
         {"Última pagina gráfico", "Last page of the chart", "Última página del gráfico", "Dernier page graphique", "Ultima pagina del grafico"}},
        {"rb_GraficosDebitoXCreditoGeral", D,
         {"Seleciona opções de gráficos de CRÉDITO/DÉBITO/SALDO geral conforme período e filtro(s) atual(is)", "Selects general CREDIT X DEBIT chart option according to period and current filter(s)", "Selecciona la opción general del gráfico CRÉDITO X DÉBITO según el período y el(los) filtro(s) actual", "Sélectionnez le graphique général CRÉDIT X DÈBIT selon la période et les filtres actuels", "Seleziona generale CREDITO X DEBITO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoDebitoXCreditoPizza", D,
         {"Comparativo entre CRÉDITO e DÉBITO geral do período em pizza", "Comparison between CREDIT and DEBIT general of the period in pie chart", "Comparación entre CRÉDITO y DÉBITO general del período en gráfico circular", "Comparaison CRÈDIT et DÈBIT général en période et les filtres actuels dans le graphique circulaire", "Confronto tra CREDITO e DEBITO generale del periodo in grafico a torta"}},
        {"rb_GraficoDebitoxCreditoMensal", D,
         {"Seleciona opção de gráfico de CRÉDITO/DÉBITO mensal conforme período e filtro(s) atual(is)", "Selects monthly CREDIT X DEBIT chart option according to period and current filter(s)", "Selecciona la opción del gráfico CRÉDITO X DÉBITO mensual de acuerdo con el período y el(los) filtro(s) actual", "Sélectionne l´option mensuelle CREDIT X DEBIT selon la période et les filtres actuels", "Seleziona mensile CREDITO X DEBITO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoDebitoxCreditoMensalBarras", D,
         {"Comparativo entre CRÉDITO e DÉBITO mensal do período em barras", "Comparison between CREDIT and DEBIT monthly of the period in bars chart", "Comparación entre CRÉDITO y DÉBITO mensual del período en gráfico circular", "Comparaison CRÉDIT et DÉBIT mensuel en période et les filtres actuels dans le graphique à barres", "Confronto tra CREDITO e DEBITO mensile del periodo in grafico a barre"}},
        {"rb_GraficoDebitoxCreditoAnual", D,
         {"Seleciona opção de gráficos de CRÉDITO/DÉBITO anual conforme período e filtro(s) atual(is)", "Selects annual CREDIT X DEBIT chart option according to period and current filter(s)", "Selecciona la opción del gráfico CRÉDITO X DÉBITO anual según el período y el(los) filtro(s) actual", "Sélectionnez le graphique annuel CRÉDIT X DÈBIT selon la période et les filtres actuels", "Seleziona annuale CREDITO X DEBITO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoDebitoxCreditoAnualBarras", D,
         {"Comparativo entre CRÉDITO e DÉBITO anual do período em barras", "Comparison between CREDIT and DEBIT annual of the period in bars chart", "Comparación entre CRÉDITO y DÉBITO anual del período en gráfico de barras", "Comparaison CRÉDIT et DÉBIT annuel en période et les filtres actuels dans le graphique à barres", "Confronto tra CREDITO e DEBITO annuale del periodo in grafico a barre"}},
        {"rb_GraficoSaldoGeral", D,
         {"Seleciona opções de gráficos de SALDO geral conforme período e filtro(s) atual(is)", "Selects general BALANCE chart options according to period and current filter(s)", "Selecciona las opciones del gráfico SALDO general de acuerdo con el período y filtro(s) actual", "Sélectionnez le graphique général SOLDE selon la période et les filtres actuels", "Seleziona generale SALDO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoSaldoGeralLinha", D,
         {"Demonstrativo do saldo inicial e final geral do período em linha", "Statement of the BALANCE innitial and final general of the period in the line chart", "Estado del SALDO inicial y final general del período en el gráfico de líneas", "Déclaration du SOLDE initial et à la fin de la période général dans le graphique de ligne", "Dichiarazione del SALDO iniziale e finale generale del periodo in grafico a linee"}},
        {"sbt_GraficoSaldoGeralBarras", D,
         {"Demonstrativo do saldo inicial e final geral do período em barras", "Statement of the BALANCE innitial and final general of the period in the bars chart", "Estado del SALDO inicial y final general del período en el gráfico de barras", "Déclaration du SOLDE initial et à la fin de la période général dans le graphique à barres", "Dichiarazione del SALDO iniziale e finale generale del periodo in grafico a barre"}},
        {"rb_GraficoSaldoMensal", D,
         {"Seleciona opções de gráficos de SALDO mensal conforme período e filtro(s) atual(is)", "Selects monthly BALANCE chart options according to period and current filter(s)", "Selecciona las opciones del gráfico SALDO mensual según el período y el(los) filtro(s) actual", "Sélectionnez le graphique mensuel SOLDE selon la période et les filtres actuels", "Seleziona mensile SALDO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoSaldoMensalLinha", D,
         {"Demonstrativo de saldos mensal do período em linha", "Statement of the monthly BALANCE of the period in the line chart", "Estado del SALDO mensual del período en el gráfico de líneas", "Déclaration du SOLDE mensuel de la période dans le graphique de lignes", "Dichiarazione del SALDO mensile del periodo in grafico a linee"}},
        {"sbt_GraficoSaldoMensalBarras", D,
         {"Demonstrativo de saldos mensal do período em barras", "Statement of the monthly BALANCE of the period in the bars chart", "Estado del SALDO mensual del período en el gráfico de barras", "Déclaration du SOLDE mensuel de la période dans le graphique à barres", "Dichiarazione della SALDO mensile del periodo in grafico a barre"}},
        {"rb_GraficoSaldoAnual", D,
         {"Seleciona opções de gráficos de SALDO anual conforme período e filtro(s) atual(is)", "Selects annual BALANCE chart options according to period and current filter(s)", "Selecciona las opciones del gráfico de SALDO anual de acuerdo con el período y el(los) filtro(s) actual", "Sélectionnez le graphique annuel SOLDE selon la période et les filtres actuels", "Seleziona annuale SALDO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoSaldoAnualLinha", D,
         {"Demonstrativo de saldos anual do período em linha", "Statement of the annual BALANCE of the period in the line chart", "Estado del SALDO anual del período en el gráfico de líneas", "Déclaration du SOLDE annuel de la période dans le graphique de lignes", "Dichiarazione del SALDO annuale del periodo in grafico a linee"}},
        {"sbt_GraficoSaldoAnualBarras", D,
         {"Demonstrativo de saldos anual do período em barras", "Statement of the annual BALANCE of the period in the bars chart", "Estado del SALDO anual del período en el gráfico de barras", "Déclaration du SOLDE annuel de la période dans le graphique à barres", "Dichiarazione del SALDO annuale del periodo in grafico a barre"}},
        {"rb_GraficoPrevistoRealizadoGeral", D,
         {"Seleciona opção de gráfico de PREVISTO X REALIZADO geral conforme período e filtro(s) atual(is)", "Selects general ESTIMATE X REALIZED Amount chart option according to period and current filter(s)", "Selecciona la opción general de valor ESTIMADO X REALIZADO según el período y el(los) filtro(s) actual", "Sélectionnez le graphique général ESTIMÉE X RÉALISÉE valeur selon la période et les filtres actuels", "Seleziona generale valore STIMATO X REALIZZATO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoPrevistoRealizadoGeralBarras", D,
         {"Comparativo entre o débito previsto e realizado crédito previsto e realizado geral do período em barras", "Comparison between debit ESTIMATE and debit REALIZED e credit ESTIMATE and credit REALIZED general of the period in bars chart", "Comparación entre débito ESTIMADO y débito REALIZADO y crédito ESTIMADO y crédito REALIZADO general del período en gráfico de barras", "Comparaison entre débit ESTIMÉE et débits RÉALISÉE valeur e credit ESTIMÉE valeur et crédit RÉALISÉE valeur général de la période dans le graphique à barres", "Confronto tra debito STIMATO e debito REALIZZATO e credito STIMATO e credito REALIZZATO generale del periodo in grafico a barre"}},
        {"rb_GraficoPrevistoRealizadoMensal", D,
         {"Seleciona opção de gráficos de PREVISTO X REALIZADO mensal conforme período e filtro(s) atual(is)", "Selects monthly ESTIMATE X REALIZED Amount chart option according to period and current filter(s)", "Selecciona la opción mensual de valor ESTIMADO X REALIZADO según el período y el(los) filtro(s) actual", "Sélectionne l´option mensuelle ESTIMÉE X RÉALISÉE valeur graphique selon la période et les filtres actuels", "Seleziona mensile valore STIMATO X REALIZZATO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoPrevistoRealizadoMensalBarras", D,
         {"Comparativo entre o débito previsto e realizado crédito previsto e realizado mensal do período em barras", "Comparison between debit ESTIMATE and debit REALIZED e credit ESTIMATE and credit REALIZED monthly of the period in bars chart", "Comparación entre débito ESTIMADO y débito REALIZADO y crédito ESTIMADO y crédito REALIZADO mensual del período en gráfico de barras", "Comparaison entre débit ESTIMÉE valeur et débits RÉALISÉE valeur e credit ESTIMÉE valeur et crédit RÉALISÉE valeur mensuel de la période dans le graphique à barres", "Confronto tra debito STIMATO e debito REALIZZATO e credito STIMATO e credito REALIZZATO mensile del periodo in grafico a barre"}},
        {"rb_GraficoPrevistoRealizadoAnual", D,
         {"Seleciona opção de gráfico de PREVISTO X REALIZADO anual conforme período e filtro(s) atual(is)", "Selects annual ESTIMATE X REALIZED Amount chart option according to period and current filter(s)", "Selecciona la opción anual de valor ESTIMADO X REALIZADO según el período y el(los) filtro(s) actual", "Sélectionne l´option annuel ESTIMÉE X RÉALISÉE valeur graphique selon la période et les filtres actuels", "Seleziona annuale valore STIMATO X REALIZZATO opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoPrevistoRealizadoAnualBarras", D,
         {"Comparativo entre o débito previsto e realizado crédito previsto e realizado anual do período em barras", "Comparison between debit ESTIMATE and debit REALIZED e credit ESTIMATE and credit REALIZED annual of the period in bars chart", "Comparación entre débito ESTIMADO y débito REALIZADO y crédito ESTIMADO y crédito REALIZADO anual del período en gráfico de barras", "Comparaison entre débit ESTIMÉE valeur et débits RÉALISÉE valeur e credit ESTIMÉE valeur et crédit RÉALISÉE valeur annuel de la période dans le graphique à barres", "Confronto tra debito STIMATO e debito REALIZZATO e credito STIMATO e credito REALIZZATO annuale del periodo in grafico a barre"}},
        {"rb_GraficoSubCategoriasGeral", D,
         {"Seleciona opções de gráficos de SUBCATEGORIAS geral conforme período e filtro(s) atual(is)", "Selects general SUBCATEGORIES chart option according to period and current filter(s)", "Selecciona la opción del gráfico SUBCATEGORÍAS general de acuerdo con el período y el(los) filtro(s) actual", "Sélectionne l´option général SOUS-CATÉGORIES graphique selon la période et les filtres actuels", "Seleziona generale SOTTOCATEGORIE opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoSubCategoriasBarra", D,
         {"Demonstrativo de ocorrência das subcategorias geral do período em barras", "Statement of the general SUBCATEGORIES of the period in the bars chart", "Estado del las SUBCATEGORÍAS general del período en el gráfico de barras", "Déclaration du SOUS-CATÉGORIES général de la période dans le graphique à barres", "Dichiarazione delle SOTTOCATEGORIE generale del periodo in grafico a barre"}},
        {"rb_GraficoSubCategoriasMensal", D,
         {"Seleciona opções de gráficos de SUBCATEGORIA mensal conforme período e filtro(s) atual(is)", "Selects monthly SUBCATEGORY chart option according to period and current filter(s)", "Selecciona la opción del gráfico SUBCATEGORÍA mensual de acuerdo con el período y el(los) filtro(s) actual", "Sélectionne l´option mensuel SOUS-CATÉGORIE graphique selon la période et les filtres actuels", "Seleziona mensile SOTTOCATEGORIA opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoSubCategoriaMensalBarras", D,
         {"Demonstrativo de ocorrência das subcategorias mensal do período em barras", "Statement of the monthly SUBCATEGORIES of the period in the bars chart", "Estado del las SUBCATEGORÍAS mensual del período en el gráfico de barras", "Déclaration du SOUS-CATÉGORIE mensuel de la période dans le graphique à barres", "Dichiarazione dei SOTTOCATEGORIA mensile del periodo in grafico a barre"}},
        {"rb_GraficoSubCategoriasAnual", D,
         {"Seleciona opções de gráficos de SUBCATEGORIA geral conforme período e filtro(s) atual(is)", "Selects annual SUBCATEGORY chart options according to period and current filter(s)", "Selecciona la opción del gráfico SUBCATEGORÍA anual de acuerdo con el período y el(los) filtro(s) actual", "Sélectionne l´option annuel SOUS-CATÉGORIE graphique selon la période et les filtres actuels", "Seleziona annuale SOTTOCATEGORIA opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoSubCategoriaAnualBarras", D,
         {"Demonstrativo de ocorrência das subcategorias anual do período em barras", "Statement of the annual SUBCATEGORY of the period in the bars chart", "Estado del la SUBCATEGORÍA anual del período en el gráfico de barras", "Déclaration du SOUS-CATÉGORIE annuel de la période dans le graphique à barres", "Dichiarazione della SOTTOCATEGORIA annuale del periodo in grafico a barre"}},
        {"rb_GraficoCategoriasGeral", D,
         {"Seleciona opções de gráficos de CATEGORIAS geral conforme período e filtro(s) atual(is)", "Selects general CATEGORIES chart options according to period and current filter(s)", "Selecciona la opción del gráfico CATEGORÍAS general de acuerdo con el período y el(los) filtro(s) actual", "Sélectionne l´option général CATÉGORIES graphique selon la période et les filtres actuels", "Seleziona generale CATEGORIE opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoCategoriasBarras", D,
         {"Demonstrativo de ocorrência das categorias geral do período em barras", "Statement of the general CATEGORIES of the period in the bars chart", "Estado del las CATEGORÍAS general del período en el gráfico de barras", "Déclaration du CATÉGORIES général de la période dans le graphique à barres", "Dichiarazione delle CATEGORIE generale del periodo in grafico a barre"}},
        {"rb_GraficoCategoriasMensal", D,
         {"Seleciona opção de gráficos de CATEGORIA mensal conforme período e filtro(s) atual(is)", "Selects monthly CATEGORY chart option according to period and current filter(s)", "Selecciona la opción del gráfico CATEGORÍA mensual de acuerdo con el período y el(los) filtro(s) actual", "Sélectionne l´option mensuel CATÉGORIE graphique selon la période et les filtres actuels", "Seleziona mensile CATEGORIA opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoCategoriaMensalBarras", D,
         {"Demonstrativo de ocorrência das categorias mensal do período em barras", "Statement of the monthly CATEGORY of the period in the bars chart", "Estado del las CATEGORÍAS mensual del período en el gráfico de barras", "Déclaration du CATÉGORIE mensuel de la période dans le graphique à barres", "Dichiarazione della CATEGORIA mensile del periodo in grafico a barre"}},
        {"rb_GraficoCategoriasAnual", D,
         {"Seleciona opção de gráficos de CATEGORIA anual conforme período e filtro(s) atual(is)", "Selects annual CATEGORY chart option according to period and current filter(s)", "Selecciona la opción del gráfico CATEGORÍA anual de acuerdo con el período y el(los) filtro(s) actual", "Sélectionne l´option annuel CATÉGORIE graphique selon la période et les filtres actuels", "Seleziona annuale CATEGORIA opzione grafico in base al periodo e ai filtri correnti"}},
        {"sbt_GraficoCategoriaAnualBarras", D,
         {"Demonstrativo de ocorrência das categorias anual do período em barras", "Statement of the annual CATEGORY of the period in the bars chart", "Estado del las CATEGORÍAS anual del período en el gráfico de barras", "Déclaration du CATÉGORIE annuel de la période dans le graphique à barres", "Dichiarazione della CATEGORIA annuale del periodo in grafico a barre"}},
    };
    // The reference points at the static list itself, so a caller may keep it beyond the call. A
    // caller has to copy the list only to change a row, because the list is const.
    return textos;
}

// Left and width by language (P, I, E, F, T); -1 keeps the design value.
const QList<PosicaoControle> &Posicoes()
{
    // Naming -1 as _ keeps every row readable as two groups of five cells, each cell either a
    // number or _. Writing _ with any value other than -1 would turn every unchanged cell into a
    // real left or width.
    constexpr int _ = -1;
    static const QList<PosicaoControle> posicoes = {
        {"sbt_MostraEscondeTodasasOpcoesdeGraficos", {_, _, _, _, _}, {_, _, _, 175, _}},
        {"lbl_GraficosPorPeriodoGeral", {_, 416, 405, 403, 407}, {_, _, _, _, _}},
        {"lbl_GraficosPorPeriodoMensal", {_, 414, 405, 401, 410}, {_, _, _, _, _}},
        {"lbl_GraficosPorPeriodoAnual", {_, 419, _, 405, 408}, {_, _, _, _, _}},
        {"rb_GraficosDebitoXCreditoGeral", {_, _, _, _, _}, {_, 109, _, 109, _}},
        {"rb_GraficoDebitoxCreditoMensal", {_, _, _, _, _}, {_, 109, _, 109, _}},
        {"rb_GraficoDebitoxCreditoAnual", {_, _, _, _, _}, {_, 109, _, 109, _}},
        {"sbt_GraficoDebitoXCreditoPizza", {_, 125, _, 135, _}, {_, _, _, _, _}},
        {"sbt_GraficoDebitoxCreditoMensalBarras", {_, 125, _, 135, _}, {_, _, _, _, _}},
        {"sbt_GraficoDebitoxCreditoAnualBarras", {_, 125, _, 135, _}, {_, _, _, _, _}},
        {"rb_GraficoSaldoGeral", {_, 199, _, _, _}, {_, 69, _, _, _}},
        {"rb_GraficoSaldoMensal", {_, 199, _, _, _}, {_, 69, _, _, _}},
        {"rb_GraficoSaldoAnual", {_, 199, _, _, _}, {_, 69, _, _, _}},
        {"rb_GraficoPrevistoRealizadoGeral", {_, 417, _, _, _}, {_, 147, 157, 145, 155}},
        {"rb_GraficoPrevistoRealizadoMensal", {_, 417, _, _, _}, {_, 147, 157, 145, 155}},
        {"rb_GraficoPrevistoRealizadoAnual", {_, 417, _, _, _}, {_, 147, 157, 145, 155}},
        {"sbt_GraficoPrevistoRealizadoGeralBarras", {_, _, 572, 558, 571}, {_, _, _, _, _}},
        {"sbt_GraficoPrevistoRealizadoMensalBarras", {_, _, 572, 558, 571}, {_, _, _, _, _}},
        {"sbt_GraficoPrevistoRealizadoAnualBarras", {_, _, 572, 558, 571}, {_, _, _, _, _}},
        {"rb_GraficoSubCategoriasGeral", {_, _, _, 637, _}, {_, _, _, 123, 122}},
        {"rb_GraficoSubCategoriasMensal", {_, _, _, 630, _}, {_, _, _, 123, 122}},
        {"rb_GraficoSubCategoriasAnual", {_, _, _, 630, _}, {_, _, _, 123, 122}},
        {"sbt_GraficoSubCategoriasBarra", {_, _, _, _, 769}, {_, _, _, _, _}},
        {"sbt_GraficoSubCategoriaMensalBarras", {_, _, _, _, 769}, {_, _, _, _, _}},
        {"sbt_GraficoSubCategoriaAnualBarras", {_, _, _, _, 769}, {_, _, _, _, _}},
        {"rb_GraficoCategoriasGeral", {_, _, _, _, 842}, {_, _, _, _, 86}},
        {"rb_GraficoCategoriasMensal", {_, _, _, _, 842}, {_, _, _, _, _}},
        {"rb_GraficoCategoriasAnual", {_, _, _, _, 842}, {_, _, _, _, _}},
        {"lbl_AreaDoGrafico", {_, 397, 342, 300, 342}, {_, _, _, _, _}},
    };
    // This list has the same lifetime as the Controles list: it is built once on the first call
    // and returned by const reference.
    return posicoes;
}

// Five texts naming the command that shows the chart options, in the same P, I, E, F, T order as
// the other entries here. The header's extern TextoMostraOpcoes is a separate QString, so this
// constant does not change with it.
const TextoIdiomas MostraOpcoes = {"Mostra as Opções de Gráficos", "Show Chart Options", "Mostrar Opciones de Gráficos", "Afficher les Options du Graphique", "Mostra le Opzioni del Grafico"};
// Counterpart of MostraOpcoes carrying the wording for hiding the options. Its cells must stay in
// the same language order, so that one language index gives matching show and hide texts.
const TextoIdiomas OcultaOpcoes = {"Oculta as Opções de Gráficos", "Hides Chart Options", "Ocultar Opciones de Gráficos", "Masquer les Óptions du Graphique", "Nascondi le Opzioni del Grafico"};
// Every cell is exactly seven characters long. "Página " and "Pagina " have one trailing space,
// and "Page" is followed by three, giving 4 + 3 = 7. Text appended after this word therefore
// starts at the same character offset in all five languages. Removing the padding would shift that
// offset in English and French only.
const TextoIdiomas Pagina = {"Página ", "Page   ", "Página ", "Page   ", "Pagina "};

// The array has QuantidadePartesTitulo rows, and the label above each row names its slot. Code
// that indexes this array has to follow that order, so a part can only be added at its position
// with its count raised to match. C++ rejects more initialisers than the declared size. Every part
// that is not a separator starts with " - ", so pieces can be concatenated directly onto a chart
// name. Parts such as DataMovimento, Conta and the separators end with a space, so the value that
// follows needs no space of its own. For example, " - Transaction Date in " + date + " to " +
// date.
const TextoIdiomas PartesTitulo[QuantidadePartesTitulo] = {
    // Previsto
    {" - Valor Previsto", " - Estimate Amount", " - Valor Estimado", " - Valeur Estimée", " - Valore Stimato"},
    // Realizado
    {" - Valor Realizado", " - Realized Amount", " - Valor Realizado", " - Valeur Réalisée", " - Valore Realizzato"},
    // DataMovimento
    {" - Data Movimento de ", " - Transaction Date in ", " - Fecha Transacción en ", " - Date de Transaction en ", " - Data Operazione dal "},
    // DataEfetivacao
    {" - Data Efetivação de ", " - Posting Date in ", " - Fecha Efectiva en ", " - Date d´Effet en ", " - Data Effettiva dal "},
    // SeparadorPeriodo
    {" à ", " to ", " a ", " au ", " al "},
    // SoCredito
    {" - Contas Crédito ", " - Credit Accounts ", " - Cuentas Crédito ", " - Comptes Crédit ", " - Conti Credito "},
    // SoDebito
    {" - Contas Débito ", " - Debit Accounts ", " - Cuentas Débito ", " - Comptes Débit ", " - Conti Debito "},
    // Conta
    {" - Conta ", " - Account ", " - Cuenta ", " - Compte ", " - Conto "},
    // SeparadorFaixa
    {" à ", " to ", " a ", " á ", " a "},
    // Subcategoria
    {" - Subcategoria ", " - Subcategory ", " - Subcategoría ", " - Sous-catégorie ", " - Sottocategoria "},
    // CategoriaUnica
    {" - Categoria ", " - Category ", " - Categoría ", " - Catégoríe ", " - Categoría "},
    // CategoriaFaixa
    {" - Categoria ", " - Category ", " - Categoría ", " - Catégorie ", " - Categoria "},
    // SeparadorCategoria
    {" à ", " to ", " a ", " à ", " a "},
    // Contendo
    {" - Contendo ", " - Containing ", " - Conteniendo ", " - Contenant ", " - Contenente "},
    // Ou
    {" - Ou ", " - Or ", " - O ", " - Ou ", " - O "},
    // Exceto
    {" - Exceto ", " - Except ", " - Excepto ", " - Sauf ", " - Tranne "},
};

// Maps a chart kind to its title row through the linha table. The titles are grouped by chart
// family rather than by kind number, which is why a translation step is needed. Kinds 2 and 3, 8
// and 9, and 14 and 15 share one row each. Example: kind 16 gives linha[16] = 8, the annual
// previsto e realizado title. Kind 9 gives linha[9] = 4, "SALDO (Mensal)". The returned reference
// is to static storage and stays valid for the life of the program.
const TextoIdiomas &TituloTipo(int tipo)
{
    // Fifteen rows serve eighteen kinds because of the three shared saldo rows. The numbers in the
    // comments above the rows are the kinds each row serves. A row inserted or moved here has to
    // be matched by updating every linha entry that points past it, or those kinds will show a
    // neighbour's title.
    static const TextoIdiomas titulos[] = {
        // 1
        {"CRÉDITO x DÉBITO (Geral)", "CREDIT x DEBIT (General)", "CRÉDITO x DÉBITO (General)", "CRÉDIT x DÉBIT (Général)", "CREDITO x DEBITO (Generale)"},
        // 7
        {"CRÉDITO x DÉBITO (Mensal)", "CREDIT x DEBIT (Monthly)", "CRÉDITO x DÉBITO (Mensual)", "CRÉDIT x DÉBIT (Mensuel)", "CREDITO x DEBITO (Mensile)"},
        // 13
        {"CRÉDITO x DÉBITO (Anual)", "CREDIT x DEBIT (Annual)", "CRÉDITO x DÉBITO (Anual)", "CRÉDIT x DÉBIT (Annuel)", "CREDITO x DEBITO (Annuale)"},
        // 2, 3
        {"SALDO (Geral)", "BALANCE (General)", "SALDO (General)", "SOLDE (Général)", "SALDO (Generale)"},
        // 8, 9
        {"SALDO (Mensal)", "BALANCE (Monthly)", "SALDO (Mensual)", "SOLDE (Mensuel)", "SALDO (Mensile)"},
        // 14, 15
        {"SALDO (Anual)", "BALANCE (Annual)", "SALDO (Anual)", "SOLDE (Annuel)", "SALDO (Annuale)"},
        // 4
        {"DÉBITOS E CRÉDITOS - PREVISTO E REALIZADO (Geral)", "DEBITS AND CREDITS - ESTIMATE AND REALIZED (General)", "DÉBITOS Y CRÉDITOS - ESTIMADO Y REALIZADO (General)", "DÉBITS ET CRÉDITS - ESTIMÉE ET RÉALISÉE (Général)", "DEBITI E CREDITI - STIMATO E REALIZZATO (Generale)"},
        // 10
        {"DÉBITOS E CRÉDITOS - PREVISTO E REALIZADO (Mensal)", "DEBITS AND CREDITS - ESTIMATE AND REALIZED (Monthly)", "DÉBITOS Y CRÉDITOS - ESTIMADO Y REALIZADO (Mensual)", "DÉBITS ET CRÉDITS - ESTIMÉE ET RÉALISÉE (Mensuel)", "DEBITI E CREDITI - STIMATO E REALIZZATO (Mensile)"},
        // 16
        {"DÉBITOS E CRÉDITOS - PREVISTO E REALIZADO (Anual)", "DEBITS AND CREDITS - ESTIMATE AND REALIZED (Annual)", "DÉBITOS Y CRÉDITOS - ESTIMADO Y REALIZADO (Anual)", "DÉBITS ET CRÉDITS - ESTIMÉE ET RÉALISÉE (Annuel)", "DEBITI E CREDITI - STIMATO E REALIZZATO (Annuale)"},
        // 5
        {"SUBCATEGORIAS (Geral)", "SUBCATEGORIES (General)", "SUBCATEGORÍAS (General)", "SOUS-CATÉGORIES (Général)", "SOTTOCATEGORIE (Generale)"},
        // 6
        {"CATEGORIAS (Geral)", "CATEGORIES (General)", "CATEGORÍAS (General)", "CATÉGORIES (Général)", "CATEGORIE (Generale)"},
        // 11
        {"SUBCATEGORIA (Mensal)", "SUBCATEGORY (Monthly)", "SUBCATEGORÍA (Mensual)", "SOUS-CATÉGORIE (Mensuel)", "SOTTOCATEGORIA (Mensile)"},
        // 12
        {"CATEGORIA (Mensal)", "CATEGORY (Monthly)", "CATEGORÍA (Mensual)", "CATÉGORIE (Mensuel)", "CATEGORIA (Mensile)"},
        // 17
        {"SUBCATEGORIA (Anual)", "SUBCATEGORY (Annual)", "SUBCATEGORÍA (Anual)", "SOUS-CATÉGORIE (Annuel)", "SOTTOCATEGORIA (Anuale)"},
        // 18
        {"CATEGORIA (Anual)", "CATEGORY (Annual)", "CATEGORÍA (Anual)", "CATÉGORIE (Annuel)", "CATEGORIA (Annuale)"},
    };
    // The row of each kind 1 to 18 in the table above.
    static const int linha[19] = {0, 0, 3, 3, 6, 9, 10, 1, 4, 4, 7, 11, 12, 2, 5, 5, 8, 13, 14};
    // The range check runs before linha is indexed, so a kind of 0, a negative kind or a kind of
    // 19 or more never reads outside the 19-entry table. Such a kind falls back to row 0, the
    // general credit-versus-debit title. Because of this check, linha[0] is never read. Example:
    // TituloTipo(12) reads linha[12] = 12, which gives "CATEGORIA (Mensal)". TituloTipo(25) gives
    // row 0, "CRÉDITO x DÉBITO (Geral)".
    return titulos[tipo >= 1 && tipo <= 18 ? linha[tipo] : 0];
}

// Four series titles ordered debits first and then credits, with the estimated amount before the
// realised one within each pair. An index from 0 to 3 picks one row, and the fixed size of 4 makes
// any other index out of bounds. The header lists four series, Series9 to Series12, for the
// previsto/realizado chart, the same count as these rows.
const TextoIdiomas TitulosPrevistoRealizado[4] = {
    {"Débitos - Valor Previsto", "Debits - Estimate Amount", "Débitos - Valor Estimado", "Débits - Valeur Estimée", "Debiti - Valore Stimato"},
    {"Débitos - Valor Realizado", "Debits - Realized Amount", "Débitos - Valor Realizado", "Débits - Valeur Réalisée", "Debiti - Valore Realizzato"},
    {"Créditos - Valor Previsto", "Credits - Estimate Amount", "Créditos - Valor Estimado", "Crédits - Valeur Estimée", "Crediti - Valore Stimato"},
    {"Créditos - Valor Realizado", "Credits - Realized Amount", "Créditos - Valor Realizado", "Crédits - Valeur Réalisée", "Crediti - Valore Realizzato"},
};

// Title of the message box for a refusal like the one GraficoDesenhado records with recusado,
// tituloMensagem and mensagem. English and French share the same word.
const TextoIdiomas TituloMensagem = {"Atenção", "Attention", "Atención", "Attention", "Attenzione"};
// Refusal text stating that the subcategory must be unique. It sits alongside the category text
// below, which has the same shape.
const TextoIdiomas MensagemSubcategoriaUnica = {"Subcategoria Deve Ser Única", "Subcategory Should Be Unique", "Subcategoría Debe Ser Único", "Sous-catégorie Doit Être Célibataire", "Sottocategoria Deve Essere Univoco"};
// Category counterpart of MensagemSubcategoriaUnica. The two texts differ only in their first word
// in each language.
const TextoIdiomas MensagemCategoriaUnica = {"Categoria Deve Ser Única", "Category Should Be Unique", "Categoría Debe Ser Único", "Catégorie Doit Être Célibataire", "Categoria Deve Essere Univoco"};

// Five texts labelling the previous balance. The initialiser runs over two source lines but is one
// five-cell entry, in the same order as the others.
const TextoIdiomas RotuloSaldoAnterior = {"Saldo Anterior", "Previous Balance", "Saldo Anterior", "Solde Précédent",
                                    "Saldo Precedente"};
// Five texts for the word meaning general. Spanish and English share the same spelling here, so
// those two cells are identical.
const TextoIdiomas Geral = {"Geral", "General", "General", "Général", "Generale"};
// The plural for credits in the five languages, kept apart from Debitos so that the two can be
// chosen separately.
const TextoIdiomas Creditos = {"Créditos", "Credits", "Créditos", "Crédits", "Crediti"};
// Plural for debits, ordered like every other entry here. Creditos and Debitos line up cell by
// cell, so one language index gives a matching pair.
const TextoIdiomas Debitos = {"Débitos", "Debits", "Débitos", "Débits", "Debiti"};

} // namespace GraficosTexts
