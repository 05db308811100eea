/*
 * Holds the fixed texts and positions of the period reports and their spreadsheets. Each
 * TextoIdiomas gives one text per language, five in a fixed order, and some entries are nullptr
 * and left to TextoNoIdioma. The listing's tables are the base: the comparison, summary and
 * spreadsheet variants copy them and override single entries. All of these are namespace-scope
 * constants of one translation unit. Their dynamic initialization runs in order of definition, so
 * every copy must stay below the table it copies.
 */
#include "reports/relatorioperiodotexts.h"

namespace RelatorioPeriodoTexts {

// The two leading blanks are part of the text and of the width the page header measures before
// placing the page number.
const TextoIdiomas Pagina = {"Página", "  Page", nullptr, "  Page", "Pagina"};

// The twelve entries are positional and must follow the member order of TextosTituloFiltros:
// with/without balance, movement/posting date, estimated/realised amount, credits, debits, paid,
// unpaid, then the two notes. Every text after the first pair starts with " - ", so the steps read
// as one line when joined.
const TextosTituloFiltros TituloFiltrosListagem = {
    {"Com Saldo Anterior", "With Previous Balance", "Con Saldo Anterior", "Solde Précédent", "Saldo Precedente"},
    {"Sem Saldo Anterior", "No Previous Balance", "Sin Saldo Anterior", "Aucun Solde Précédent", "No Saldo Precedente"},
    {" - Data Movimento", " - Transaction Date", " - Fecha de Transacción", " - Date de Transaction",
     " - Data Operazione"},
    {" - Data Efetivação", " - Posting Date", " - Fecha de Efectiva", " - Date d´Effet", " - Data Effettiva"},
    {" - Valor Previsto", " - Estimate Amount", " - Valor Estimado", " - Valeur Estimée", " - Valore Stimato"},
    {" - Valor Realizado", " - Realized Amount", " - Valor Realizado", " - Valeur Réalisée", " - Valore Realizzato"},
    {" - Créditos", " - Credits", " - Créditos", " - Crédits", " - Crediti"},
    {" - Débitos", " - Debits", " - Débitos", " - Débits", " - Debiti"},
    {" - Baixados", " - Paid/Received", " - Liquidados", " - Payé/Reçu", " - Consolidato"},
    {" - Não Baixados", " - Pay/Receive", " - No Liquidados", " - Non Payé/Reçu", " - Non Consolidato"},
    {" - Não Considera Não Baixados No Saldo Anterior", " - Not Paid/Received on the Previous Balance",
     " - No se Considera No Liquidados en Saldo Anterior", " - Non Payé/Reçu Sur le Solde Précédent",
     " - ´Non Consolidato´ sul Saldo Precedente"},
    {" - Não Considera Não Baixados No Saldo Atual", " - Not Paid/Received on the Current Balance",
     " - No se Considera No Liquidados en Saldo Actual", " - Non Payé/Reçu Sur le Solde Actuel",
     " - ´Non Consolidato´ sul Saldo Corrente"},
};

namespace {
// Copies the listing texts and changes only a few of them: the English paid and unpaid words gain
// blanks around the slash, and the French and Italian movement-date steps get other wording.
TextosTituloFiltros comparativo()
{
    TextosTituloFiltros t = TituloFiltrosListagem;
    t.baixados.i = " - Paid / Received";
    t.naoBaixados.i = " - Pay / Receive";
    t.dataMovimento.f = " - Date Transaction";
    t.dataMovimento.t = " - Date l´Operazione";
    return t;
}
// Identical to the listing except for the French movement-date step.
TextosTituloFiltros planilha()
{
    TextosTituloFiltros t = TituloFiltrosListagem;
    t.dataMovimento.f = " - Date Transaction";
    return t;
}
} // namespace

// These copy TituloFiltrosListagem when this file is initialized, so they must stay below it. Code
// in another translation unit that reads them during its own static initialization is not ordered
// against this.
const TextosTituloFiltros TituloFiltrosComparativo = comparativo();
const TextosTituloFiltros TituloFiltrosPlanilha = planilha();

// Positional again: account word, account to-text, the two subcategory words, the subcategory
// to-text, all subcategories, then the same four for categories, and last the two word-filter
// texts. The five leading blanks of the English all-subcategories text count in the caption
// length, and rule A uses that length to place the caption.
const TextosFaixas FaixasListagem = {
    {"Conta ", "Account ", "Cuenta ", "Compte ", "Conto "},
    {" à ", " to ", " a ", " à ", " a "},
    {"Subcategoria ", "Subcategory ", "Subcategoría ", "Sous-categorie ", "Sottocategoria "},
    {"Subcategoria ", "Subcategory ", "Subcategoría ", "Sous-categorie ", "Sottocategoria "},
    {" à ", " to ", " a ", " à ", " a "},
    {"Todas as Subcategorias", "     All Subcategories", "Todas las Subcategorías", "Toutes Sous-catégories",
     "Tutte le Sottocategorie"},
    {"Categoria ", "Category ", "Categoría ", "Catégorie ", "Categoria "},
    {"Categoria ", "Category ", "Categoría ", "Catégorie ", "Categoria "},
    {" à ", " to ", " a ", " à ", " a "},
    {"Todas as Categorias", "All Categories", "Todas las Categorías", "Toutes Catégories", "Tutte le Categorie"},
    {"Filtro Período Atual", "Current Period Filter", "Filtro Período Actual", "Filtre Période Actuelle",
     "Filtro Periodo Attuale"},
    {"Filtro Saldo Anterior", "Previous Balance Filter", "Filtro Saldo Anterior", "Filtre Période Précédente",
     "Filtro Saldo Precedente"},
};

namespace {
// The subcategory words, identical in the listing, differ in French here. The whole current-period
// text is replaced in every language.
TextosFaixas faixasComparativo()
{
    TextosFaixas t = FaixasListagem;
    t.subCategoria.f = "Sous-catégories ";
    t.subCategoriaUnica.f = "Sous-catégorie ";
    t.categoria.f = "Catégoríe ";
    t.categoriaUnica.f = "Catégoríe ";
    t.filtroPeriodoAtual = {"Filtro Perído Atual", "Current Period Filter", "Filtro Período Actual",
                            "Filtre Période Actuelle", "Filtro Periodo Corrente"};
    return t;
}
// Only the current-period text differs from the listing.
TextosFaixas faixasResumos()
{
    TextosFaixas t = FaixasListagem;
    t.filtroPeriodoAtual = {"Filtro Perído Atual", "Current Period Filter", "Filtro Período Actual",
                            "Filtre Période Actuelle", "Filtro Periodo Corrente"};
    return t;
}
// The English all-subcategories text loses its leading blanks, and only the Italian current-period
// text changes.
TextosFaixas faixasPlanilha()
{
    TextosFaixas t = FaixasListagem;
    t.todasSubCategorias.i = "All Subcategories";
    t.filtroPeriodoAtual.t = "Filtro Periodo Corrente";
    return t;
}
} // namespace

const TextosFaixas FaixasComparativo = faixasComparativo();
const TextosFaixas FaixasResumos = faixasResumos();
const TextosFaixas FaixasPlanilha = faixasPlanilha();

// The trailing blank separates each word from the first listed word, which TextoListaPalavras
// appends directly.
const TextoIdiomas Contendo = {"Contendo ", "Containing ", "Conteniendo ", "Contenant ", "Contenente "};
const TextoIdiomas Ou = {"Ou ", "Or ", "O ", "Ou ", "O "};
const TextoIdiomas Exceto = {"Exceto ", "Except ", "Excepto ", "Sauf ", "Tranne "};
// The count follows this text with no further separator, so the trailing blank is the only gap
// before the number.
const TextoIdiomas Lancamentos = {"Lançamentos ", "Transactions ", "Transacciones ", "Transactions ", "Operazioni "};

namespace Listagem {
// TextoTituloRelatorio appends the first date directly, so the trailing blank is needed.
const TextoIdiomas PrimeiraLinha = {"Relatório de Lançamentos de ", "Transactions Report for ",
                                    "Informe de Transacciones ", "Rapport Sur Les Transactions en ",
                                    "Rapporto Operazioni "};
const TextoIdiomas SeparadorDatas = {" à ", " to ", " a ", " au ", " al "};
const TextoIdiomas TituloTrabalho = {"Movimento Consulta por Período", "Report Transactions", "Informe Transacciones",
                                     "Rapport Transactions", "Rapporto Operazioni"};
// Unlike the spreadsheet headers, several of the printed column titles leave a language as
// nullptr.
const TextoIdiomas Data = {"Data", "Date", "Fecha", "Date", nullptr};
const TextoIdiomas SubCategoria = {"Subcateg.", nullptr, nullptr, "Sous-cat.", "Sottocat."};
const TextoIdiomas Categoria = {"Categ.", nullptr, nullptr, "Catég.", nullptr};
const TextoIdiomas Descricao = {"Descrição do Lançamento", "Description", "Descripción", "Description", "Descrizione"};
// The leading blanks in three languages widen the text, and those blanks are part of the caption
// as printed.
const TextoIdiomas Baixado = {"Baixado", "Paid / Received", "       Liquidado", "       Payé/Reçu", "     Consolidato"};
const TextoIdiomas Debito = {"Débito", "Debit", nullptr, "Débit", "Debito"};
const TextoIdiomas Credito = {"Crédito", "Credit", nullptr, "Crédit", "Credito"};
const TextoIdiomas Saldo = {"Saldo", "Balance", nullptr, "Solde", nullptr};
// These arrays hold five values each, as many as the texts of a TextoIdiomas.
const int EsquerdaBaixado[5] = {705, 675, 675, 675, 675};
const int EsquerdaDebito[5] = {806, 813, 806, 813, 806};
const int EsquerdaCredito[5] = {909, 917, 909, 917, 909};
const int EsquerdaSaldo[5] = {1005, 990, 1005, 1005, 1005};
const TextoIdiomas SaldoAnterior = {"Saldo Anterior", "Previous Balance", nullptr, "Solde Précédent", "Saldo Precedente"};
const int EsquerdaSaldoAnterior[5] = {864, 830, 864, 830, 828};
const TextoIdiomas DebitosPeriodo = {"Débitos Período", "Debits Period", nullptr, "Débits Période", "Debiti Periodo"};
const TextoIdiomas CreditosPeriodo = {"Créditos Período", "Credits Period", nullptr, "Crédits Période",
                                      "Crediti Periodo"};
const TextoIdiomas SaldoPeriodo = {"Saldo Período", "Balance Period", nullptr, "Solde Période", "Saldo Periodo"};
const TextoIdiomas SaldoAtual = {"Saldo Atual", "Current Balance", "Saldo Actual", "Solde Actuel", "Saldo Attuale"};
const int EsquerdaSaldoAtual[5] = {837, 835, 837, 837, 837};
} // namespace Listagem

namespace Comparativo {
// The first line of the comparison. The trailing blanks of each language are kept exactly, and the
// first date follows directly.
const TextoIdiomas PrimeiraLinha = {"Relatório Comparativo de Valor Previsto e Realizado de ",
                                    "Comparative Report Between Estimated and Realized Amont for ",
                                    "Informe Comparativo Entre el Valor Estimado y Realizado en  ",
                                    "Rapport Comparatif Valeur Estimée et Réalisée en ",
                                    "Comparative Rapporto Valore Stimato e Realizzato dal "};
const TextoIdiomas SeparadorDatas = {" à ", " to ", " a ", " au ", " al "};
const TextoIdiomas TituloTrabalho = {"Relatóiro Movimento Previsto Realizado", "Report Estimated and Realized Amont",
                                     "Informe Valor Estimado y Realizado", "Rapport Valeur Estimée et Réalisée",
                                     "Rapporto Valore Stimato e Realizzato"};
// QRLabel7 is right-aligned and carries its right edge.
const Rotulo Cabecalhos[12] = {
    {"qlbl_Data", 12, {"Data", "Date", "Fecha", "Date", nullptr}, {-1, -1, 9, -1, -1}},
    {"QRLabel7", 124, {"Subcateg.", nullptr, nullptr, "Sous-cat.", "Sottocat."}, {-1, -1, -1, -1, -1}},
    {"qlbl_Categoria", 130, {"Categ.", nullptr, nullptr, "Catég.", nullptr}, {-1, -1, -1, -1, -1}},
    {"qrlbl_Imagem", 175, {" I ", nullptr, nullptr, nullptr, nullptr}, {-1, -1, -1, -1, -1}},
    {"qlbl_Descricao", 192,
     {"Descrição do Lançamento", "Description", "Descripción Transacción", "Description Transaction",
      "Descrizione Operazione"},
     {-1, -1, -1, -1, -1}},
    {"QRLabel4", 505, {"Baixado", "Received", "Liquidado", "Payé/Reçu", "Consolidato"}, {-1, -1, 498, 502, 502}},
    {"QRLabel8", 595, {"Débito", "Debit", nullptr, "Débit", "Debito"}, {-1, 602, -1, 602, -1}},
    {"QRLabel9", 671, {"Crédito", "Credit", nullptr, "Crédit", "Credito"}, {-1, 678, -1, 678, -1}},
    {"QRLabel10", 760, {"Saldo", "Balance", nullptr, "Solde", nullptr}, {-1, 745, -1, -1, -1}},
    {"qrlbl_Debito", 839, {"Débito", "Debit", nullptr, "Débit", "Debito"}, {-1, 842, -1, 842, -1}},
    {"qrlbl_Credito", 911, {"Crédito", "Credit", nullptr, "Crédit", "Credito"}, {-1, 920, -1, 920, -1}},
    {"QRLabel1", 1005, {"Saldo", "Balance", nullptr, "Solde", nullptr}, {-1, 990, -1, -1, -1}},
};
// The spaced-out word titles the estimated group of columns, with separate values for three
// languages.
const Rotulo Previsto = {"QRLabel6", 654,
                         {"P R E V I S T O", "E S T I M A T E", "E S T I M A D O", "E S T I M É E", "S T I M A T O"},
                         {-1, -1, 650, 658, 658}};
const Rotulo Realizado = {"QRLabel5", 887,
                          {"R E A L I Z A D O", "R E A L I Z E D", nullptr, "R É A L I S É E", "R E A L I Z Z A T O"},
                          {-1, 898, -1, 892, 882}};
const Rotulo SaldoAnteriorPrevisto = {"QRLabel3", 562,
                                      {"Saldo Anterior Previsto", "Estinate Previous Balance", "Saldo Anterior Estimado",
                                       "Solde Précédent Estimée", "Saldo Precedente Stimato"},
                                      {-1, -1, -1, -1, -1}};
const Rotulo SaldoAnteriorRealizado = {"QRLabel2", 805,
                                       {"Saldo Anterior Realizado", "Realized Previous Balance", nullptr,
                                        "Solde Précédent Réalisée", "Saldo Precedente Realizzato"},
                                       {-1, -1, -1, -1, -1}};
const Rotulo Totais = {"QRLabel11", 558, {"Totais ->", "Total  ->", "Totales ->", "Totaux ->", "Totali ->"},
                       {-1, -1, -1, -1, -1}};
const TextoIdiomas PagoAcima = {"Paid / ", "Paid / ", "Paid / ", "Paid / ", "Paid / "};
// Four shapes, each with two sets of five values.
const Barra Barras[4] = {
    {"QRShape8", {594, 601, 597, 594, 594}, {48, 43, 45, 48, 48}},
    {"QRShape9", {755, 753, 753, 755, 755}, {42, 42, 42, 42, 42}},
    {"QRShape5", {835, 841, 835, 835, 835}, {42, 45, 42, 42, 42}},
    {"QRShape7", {1001, 999, 1001, 1001, 1001}, {40, 44, 40, 40, 40}},
};
} // namespace Comparativo

namespace Planilha {
// Copies of the general word-list texts. They are defined below the originals in this file, so the
// originals are already filled when these are copied.
const TextoIdiomas Contendo = RelatorioPeriodoTexts::Contendo;
const TextoIdiomas Ou = RelatorioPeriodoTexts::Ou;
const TextoIdiomas Exceto = RelatorioPeriodoTexts::Exceto;
// Every language is filled here, none left as nullptr.
const TextoIdiomas Sim = {"SIM", "YES", "SÍ", "OUI", "SÌ"};
// Eight headers, as many as the listing sheet's columns A to H, with all five languages filled.
const TextoIdiomas Cabecalhos[8] = {
    {"Data", "Date", "Fecha", "Date", "Data"},
    {"Subcateg.", "Subcateg.", "Subcateg.", "Sous-cat.", "Sottocat."},
    {"Categ.", "Categ.", "Categ.", "Catég.", "Categ."},
    {"Descrição do Lançamento", "Description", "Descripción", "Description", "Descrizione"},
    {"Baixado", "Paid / Received", "Liquidado", "Payé/Reçu", "Consolidato"},
    {"Débito", "Debit", "Débito", "Débit", "Debito"},
    {"Crédito", "Credit", "Crédito", "Crédit", "Credito"},
    {"Saldo", "Balance", "Saldo", "Solde", "Saldo"},
};
// The trailing blanks differ by language and are part of the text written to the sheet.
const TextoIdiomas Quantidade = {"Lançamentos   ", "Transactions  ", "Transacciones ", "Transactions    ",
                                 "Operazioni    "};
// Like the two labels below, this one keeps its trailing blanks; TextoTotaisPlanilha places label,
// blanks and sums in sequence.
const TextoIdiomas RotuloDebitos = {"Débitos Período ", "Debits Period   ", "Débitos Período ", "Débits Periode  ",
                                    "Debiti Periodo  "};
const TextoIdiomas RotuloCreditos = {"Créditos Período ", "Credits Períod   ", "Créditos Período ",
                                     "Crédits Période  ", "Crediti Período  "};
const TextoIdiomas RotuloSaldo = {"Saldo Período    ", "Balance Period   ", "Saldo Período    ", "Solde Période    ",
                                  "Saldo Periodo    "};
const TextoIdiomas SaldoAtual = {"Saldo Atual", "Current Balance", "Saldo Actual", "Solde Actuel", "Saldo Attuale"};
const TextoIdiomas TituloLancamentos = {"Relatório Lançamentos", "Report Transactions", "Informe Transacciones",
                                        "Rapport Transactions", "Rapporto Operazioni"};
const TextoIdiomas PrefixoLancamentos = {"Relatório de Lançamentos de ", "Transactions Report for ",
                                         "Informe de Transacciones ", "Rapport Sur Les Transactions en ",
                                         "Rapporto Operazioni "};
const TextoIdiomas SeparadorDatas = {" à ", " to ", " a ", " au ", " al "};
const TextoIdiomas SaldoAnterior = {"Saldo Anterior", "Previous Balance", "Saldo Anterior", "Solde Précédent",
                                    "Saldo Precedente"};
const TextoIdiomas TituloComparativo = {"Relatório Previsto e Realizado", "Report Stimato and Realized",
                                        "Informe Estimado y Realizado", "Rapport Estimée et Réalisée",
                                        "Rapporto Stimato e Realizzato"};
const TextoIdiomas PrefixoComparativo = {"Relatório Comparativo de Valor Previsto e Realizado de ",
                                         "Comparative Report Between Estimated and Realized Amont for ",
                                         "Informe Comparativo Entre el Valor Estimado y Realizado en ",
                                         "Rapport Comparatif Valeur Estimée et Réalisée en ",
                                         "Comparative Rapporto Valore Stimato e Realizzato dal "};
const TextoIdiomas SaldoAnteriorPrevisto = {"Saldo Anterior Previsto", "Estimate Previous Balance",
                                            "Saldo Anterior Estimado", "Solde Précédent Estimée",
                                            "Saldo Precedente Stimato"};
const TextoIdiomas SaldoAnteriorRealizado = {"Saldo Anterior Realizado", "Realized Previous Balance",
                                             "Saldo Anterior Realizado", "Saldo Précédent Réalizée",
                                             "Saldo Precedente Realizzato"};
// Each group word is split over two texts, with dashes on the outer sides. The exact lengths,
// blanks included, are part of the texts.
const TextoIdiomas FaixaInicio = {"                ---------", "                  -------", "                ---------",
                                  "                ---------", "                ---------"};
const TextoIdiomas PrevistoInicio = {"------- P R E V I S", "------- E S T I M A", "-------- E S T I M A",
                                     "--------- E S T I M", "--------- S T I M A"};
const TextoIdiomas PrevistoFim = {"T O ----------------", "T E ----------------", "D O ----------------",
                                  "É E ----------------", "T O ----------------"};
const TextoIdiomas RealizadoInicio = {"----- R E A L I Z A", "-------- R E A L I Z", "----- R E A L I Z A",
                                      "------- R É A L I Z", "------ R E A L I Z Z A "};
const TextoIdiomas RealizadoFim = {"D O ---------------", "E D ----------------", "D O ---------------",
                                   "É E ---------------", "T O ---------------"};
// The English text has a single blank before the arrow, while the printed comparison's own totals
// label has two.
const TextoIdiomas TotaisComparativo = {"Totais ->", "Total ->", "Totales ->", "Totaux ->", "Totali ->"};
} // namespace Planilha

} // namespace RelatorioPeriodoTexts
