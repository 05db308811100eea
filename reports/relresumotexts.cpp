/*
 * Holds the fixed table that lays out each printed summary form: for every form, its captions in
 * five language entries, its first title line per summary kind, its filter and range texts, its
 * page geometry, its group key and the list of elements it prints. Text sets used by several forms
 * are defined once, and per-form variants are copied from them with single language entries
 * overwritten, so an edit to a base set reaches every variant except the entries they overwrite.
 * Small helpers fill the element shapes that repeat (detail values, bold balances, titles, footer
 * totals, group sums). formas() builds the ten forms, FormasResumo keeps them in a function-local
 * static and FormaDoResumo looks one up there.
 */
#include "reports/relresumotexts.h"

namespace RelResumoTexts {

// Maps a language index to a place: 1 to 4 return i, e, f and t, and any other value, 0 and
// negatives included, falls to p. The parameter is also named i and hides the member, so the first
// case must read this->i; a bare i there would return the index itself.
int Lugares::em(int i) const
{
    switch (i) {
    case 1: return this->i;
    case 2: return e;
    case 3: return f;
    case 4: return t;
    default: return p;
    }
}

const TextoIdiomas Pagina = {"Página", "Page", nullptr, "Page", "Pagina"};
const TextoIdiomas Totais = {"Totais ->", "Total ->", "Totales ->", "Totaux ->", "Totali ->"};
const TextoIdiomas SeparadorDatas = {" à ", " to ", " a ", " au ", " al "};
// FormaResumo carries its own header and footer heights (alturaCabecalho, alturaRodape) but no
// group, group footer or detail height, so these three values apply alike to all ten forms
// wherever they are read.
const int AlturaGrupo = 47;
const int AlturaRodapeGrupo = 28;
const int AlturaDetalhe = 17;

namespace {

using RelatorioPeriodoTexts::TextosFaixas;
using F = Fonte;
using C = Cor;
using B = Banda;
using Q = Conteudo;
using K = Campo;

// --- the second title line -------------------------------------------------------------------
const TextosFiltros FiltrosBase = {
    {"Data Movimento", "Transaction Date", "Fecha de Transacción", "Date Transaction", "Data Operazione"},
    {"Data Efetivação", "Posting Date", "Fecha de Efectiva", "Date d´Effet", "Data Effettiva"},
    {" - Valor Previsto", " - Estimate Amount", " - Valor Estimado", " - Valeur Estimée", " - Valore Stimato"},
    {" - Valor Realizado", " - Realized Amount", " - Valor Realizado", " - Valeur Réalisée", " - Valore Realizzato"},
    {" - Não Baixados", " - Pay/Receive", " - No Liquidados", " - Non Payé/Reçu", " - Non Consolidato"},
    {" - Baixados", " - Paid/Received", " - Liquidados", " - Payé/Reçu", " - Consolidato"},
    {" - Não Considera Não Baixados No Saldo Atual", " - Not Paid/Received on the Current Balance",
     " - No se Considera No Liquidados en Saldo Actual", " - Non Payé/Reçu Sur le Solde Actuel",
     " - ´Non Consolidato´ sul Saldo Corrente"},
};
// One text for the second language entry of the last filter caption, written by both filtros10 and
// filtros678 so that the two variants stay equal.
constexpr const char *NaoPagoAtual = " - Not Pay/Receive on the Current Balance";

// Each variant below starts from a copy of FiltrosBase or of another variant and overwrites single
// language entries; everything it does not touch follows FiltrosBase. This one changes the Spanish
// and French transaction date captions, the Spanish posting date caption and the English estimate
// caption.
TextosFiltros filtros16()
{
    TextosFiltros t = FiltrosBase;
    t.dataMovimento.e = "Fecha Transacción";
    t.dataMovimento.f = "Date de Transaction";
    t.dataEfetivacao.e = "Fecha Efectiva";
    t.valorPrevisto.i = " - Estinate Amount";
    return t;
}
// Kind 15-17 variant: everything from filtros16 plus the English caption for not counting unpaid
// items in the current balance.
TextosFiltros filtros10()
{
    TextosFiltros t = filtros16();
    t.naoConsideraAtual.i = NaoPagoAtual;
    return t;
}
// Date and account forms of kinds 10-14: starts again from FiltrosBase, not from filtros16, so it
// keeps the base Spanish captions and the base English estimate caption, and changes only the
// French transaction date and the English current-balance caption.
TextosFiltros filtros678()
{
    TextosFiltros t = FiltrosBase;
    t.dataMovimento.f = "Date de Transaction";
    t.naoConsideraAtual.i = NaoPagoAtual;
    return t;
}
// Adds the English estimate caption to filtros678; the other fields stay as in filtros678.
TextosFiltros filtros9Conta()
{
    TextosFiltros t = filtros678();
    t.valorPrevisto.i = " - Estinate Amount";
    return t;
}
// Undoes one change of the chain: FiltrosBase has "Date Transaction" for French, filtros678 sets
// "Date de Transaction" and this variant sets "Date Transaction" back, so the result equals
// filtros9Conta except for that single entry.
TextosFiltros filtros9SemSubtitulo()
{
    TextosFiltros t = filtros9Conta();
    t.dataMovimento.f = "Date Transaction";
    return t;
}
// Changes only the fifth language entry of the unpaid and paid captions; all else is filtros678.
TextosFiltros filtros678SemSubtitulo()
{
    TextosFiltros t = filtros678();
    t.naoBaixados.t = " - No Consolidado";
    t.baixados.t = " - Consolidado";
    return t;
}

// These objects are filled by the functions above when the program starts; each copies
// FiltrosBase, which is defined earlier in this file, and C++ initializes one file's
// namespace-scope objects in definition order, so moving them above FiltrosBase would copy it
// before it is set. The forms keep only pointers to them in .filtros, which stay valid since the
// objects live for the whole program.
const TextosFiltros Filtros16 = filtros16();
const TextosFiltros Filtros10 = filtros10();
const TextosFiltros Filtros678 = filtros678();
const TextosFiltros Filtros9Conta = filtros9Conta();
const TextosFiltros Filtros9SemSubtitulo = filtros9SemSubtitulo();
const TextosFiltros Filtros678SemSubtitulo = filtros678SemSubtitulo();

// --- the filter echo ---------------------------------------------------------------------------
const TextoIdiomas ContaLonga = {"Conta ", "Account   ", "Cuenta    ", "Compte    ", "Conto    "};
// Differs from AteContaCurta only in the first entry; which pair a form gets is chosen in its
// faixas call, together with the long or short account caption.
const TextoIdiomas AteContaLonga = {" a ", " to ", " a ", " à ", " a "};
const TextoIdiomas ContaCurta = {"Conta ", "Account ", "Cuenta ", "Compte ", "Conto "};
const TextoIdiomas AteContaCurta = {" à ", " to ", " a ", " à ", " a "};

// Builds the range texts of a form: the account caption and its separator come from the caller,
// while the subcategory and category captions, their separators, the "all" texts and the two
// period filter captions are the same for every form. Fields are listed in TextosFaixas'
// declaration order, so a new field there shifts every entry after it.
TextosFaixas faixas(const TextoIdiomas &conta, const TextoIdiomas &ate)
{
    return {
        conta,
        ate,
        {"Subcategoria ", "Subcategory ", "Subcategoría ", "Sous-catégories ", "Sottocategorie "},
        {"Subcategoria ", "Subcategory ", "Subcategoría ", "Sous-catégorie ", "Sottocategoria "},
        {" à ", " to ", " a ", " à ", " a "},
        {"Todas as Subcategorias", "All Subcategories", "Todas las Subcategorías", "Toutes Sous-catégories",
         "Tutte le Sottocategorie"},
        {"Categoria ", "Category ", "Categoría ", "Catégoríe ", "Categoria "},
        {"Categoria ", "Category ", "Categoría ", "Catégoríe ", "Categoria "},
        {" à ", " to ", " a ", " à ", " a "},
        {"Todas as Categorias", "All Categories", "Todas las Categorías", "Toutes Catégories", "Tutte le Categorie"},
        {"Filtro Perído Atual", "Current Period Filter", "Filtro Período Actual", "Filtre Période Actuelle",
         "Filtro Periodo Corrente"},
        {"Filtro Saldo Anterior", "Previous Balance Filter", "Filtro Saldo Anterior", "Filtre Période Précédente",
         "Filtro Saldo Precedente"},
    };
}
// The French single-subcategory caption becomes "Sous-catégories ", the same text faixas gives the
// first subcategory caption, instead of the singular "Sous-catégorie ". Used by kind 18 and kinds
// 15-17.
TextosFaixas faixasSubUnicaPlural(const TextoIdiomas &conta, const TextoIdiomas &ate)
{
    TextosFaixas t = faixas(conta, ate);
    t.subCategoriaUnica.f = "Sous-catégories ";
    return t;
}
// Overwrites the English single-category caption with the caller's text; the date-grouped form
// passes "Category  " with two trailing spaces and the two other kind 10-12 forms pass "Category "
// with one.
TextosFaixas faixas678(const TextoIdiomas &conta, const TextoIdiomas &ate, const char *categoriaUnicaI)
{
    TextosFaixas t = faixas(conta, ate);
    t.categoriaUnica.i = categoriaUnicaI;
    return t;
}

// The three "containing" captions differ only in trailing spaces: Contendo33 has three after the
// French and Italian words, Contendo32 three after the French and two after the Italian, and
// ContendoQuadro one after each.
const TextoIdiomas Contendo33 = {"Contendo ", "Containing ", "Conteniendo ", "Contenant   ", "Contenente   "};
const TextoIdiomas Contendo32 = {"Contendo ", "Containing ", "Conteniendo ", "Contenant   ", "Contenente  "};
const TextoIdiomas ContendoQuadro = {"Contendo ", "Containing ", "Conteniendo ", "Contenant ", "Contenente "};
const TextoIdiomas OuQuadro = {"Ou ", "Or ", "O ", "Ou ", "O "};
const TextoIdiomas ExcetoQuadro = {"Exceto ", "Except ", "Excepto ", "Sauf ", "Tranne "};

// The two pairs without and with accents differ only in the Spanish entry ("Debito" against
// "Débito", "Credito" against "Crédito").
const TextoIdiomas DebitoSemAcento = {"Contas Débito", "Debit Accounts", "Cuentas Debito", "Comptes Débit", "Conti Debito"};
const TextoIdiomas CreditoSemAcento = {"Contas Crédito", "Credit Accounts", "Cuentas Credito", "Comptes Crédit",
                                       "Conti Credito"};
const TextoIdiomas DebitoAcento = {"Contas Débito", "Debit Accounts", "Cuentas Débito", "Comptes Débit", "Conti Debito"};
const TextoIdiomas CreditoAcento = {"Contas Crédito", "Credit Accounts", "Cuentas Crédito", "Comptes Crédit",
                                    "Conti Credito"};

// Only the first language entry has text. Nine forms use it as their trabalho text; the
// category-grouped kind 13-14 form has its own set with the singular "Resumo".
const TextoIdiomas Resumos = {"Resumos", nullptr, nullptr, nullptr, nullptr};

// --- column titles shared by several forms ----------------------------------------------------
const TextoIdiomas Debito = {"Débito", "Debit", "Débito", "Débit", "Debito"};
const TextoIdiomas Credito = {"Crédito", "Credit", "Crédito", "Crédit", "Credito"};
const TextoIdiomas Saldo = {"Saldo", "Balance", "Saldo", "Solde", "Saldo"};
const TextoIdiomas ContaColuna = {"Conta", "Account", "Cuenta", "Compte", "Conto"};
const TextoIdiomas DescricaoDaConta = {"Descrição da Conta", "Account Description", "Descripción Cuenta",
                                       "Description Compte", "Descrizione Conto"};
const TextoIdiomas DescricaoConta = {"Descrição Conta", "Account Description", "Descripción Cuenta",
                                     "Description Compte", "Descrizione Conto"};
// Short code captions used as column titles in header bands and group bands, and by kind 13-14
// forms as the group caption before the code.
const TextoIdiomas Subcateg = {"Subcateg.", "Subcateg.", "Subcateg.", "Sous-cat.", "Sottocat."};
const TextoIdiomas Categ = {"Categ.", "Categ.", "Categ.", "Catég.", "Categ."};
const TextoIdiomas DescricaoSub = {"Descrição da Subcategoria", "Subcategory Description", "Descripción Subcategoría",
                                   "Description Sous-catégorie", "Descrizione Sottocategoria"};
const TextoIdiomas DescricaoCat = {"Descrição da Categoria", "Category Description", "Descripción Categoría",
                                   "Description Catégorie", "Descrizione Categoria"};
// Group footer caption of the two account-grouped forms (kinds 13-14 and kinds 10-12 grouped by
// account).
const TextoIdiomas TotaisConta = {"Totais Conta ->", "Total Account ->", "Totales Cuenta ->", "Compte Total ->",
                                  "Conto Totale ->"};

// --- first title lines ---------------------------------------------------------------------------
const QList<TituloTipo> Titulos678 = {
    {10, {"Resumo de Conta Dia Débito Crédito Saldo de ", "Summary Account Day Débit Credit Balance in ",
          "Resumen Cuenta Día Débito Crédito Saldo en ", "Résumé Compte Jour Débit Crédit Solde en ",
          "Sommario Conto Giorno Debito Credito Saldo dal "}},
    {11, {"Resumo de Conta Mês Débito Crédito Saldo de ", "Summary Account Month Debit Credit Balance in ",
          "Resumen Cuenta Mes Débito Crédito Saldo en ", "Résumé Compte Mois Débit Crédit Solde en ",
          "Sommario Conto Mese Debito Credito Saldo dal "}},
    {12, {"Resumo de Conta Ano Débito Crédito Saldo de ", "Summary Account Year Debit Credit Balance in ",
          "Resumen Cuenta Año Débito Crédito Saldo en ", "Résumé Compte Année Débit Crédit Solde en ",
          "Sommario Conto Anno Debito Credito Saldo dal "}},
};
// Copies Titulos678 and changes only the second language entry of its first item, the kind 10
// title, writing "Debit" where Titulos678 has "Débit". The [0] relies on kind 10 being first in
// Titulos678; reordering that list would edit a different kind's title.
QList<TituloTipo> titulos678ComSubtitulo()
{
    QList<TituloTipo> t = Titulos678;
    t[0].texto.i = "Summary Account Day Debit Credit Balance in ";
    return t;
}
const QList<TituloTipo> Titulos9 = {
    {13, {"Resumo de Conta Subcategoria Débito Crédito Saldo de ", "Summary Account Subcategory Debit Credit Balance in ",
          "Resumen Cuenta Subcategoría Débito Crédito Saldo en ", "Résumé Compte Sous-catégorie Débit Crédit Solde en ",
          "Sommario Conto Sottocategoria Debito Credito Saldo dal "}},
    {14, {"Resumo de Conta Categoria Débito Crédito Saldo de ", "Summary Account Category Debit Credit Balance in ",
          "Resumen Cuenta Categoría Débito Crédito Saldo en ", "Résumé Compte Catégorie Débit Crédit Solde en ",
          "Sommario Conto Categoria Debito Credito Saldo dal "}},
};

// --- elements reused by several forms -----------------------------------------------------------
Elemento valor(const char *nome, int borda, int topo, Campo campo, Cor cor, Fonte fonte = F::Arial,
               unsigned tipos = 0)
{
    // A detail-band value right-aligned at borda, so borda is the right edge. C++ designated
    // initializers must follow Elemento's declaration order, so reordering them here or in the
    // helpers below does not compile; fields left out keep Elemento's defaults.
    return {.nome = nome, .banda = B::Detalhe, .tipos = tipos, .esquerda = borda, .topo = topo, .direita = true,
            .conteudo = Q::Campo, .campo = campo, .fonte = fonte, .cor = cor};
}
Elemento saldo(const char *nome, int borda, int topo, Campo campo = K::SALDO, unsigned tipos = 0)
{
    // A detail value in bold whose colour follows its sign; the field defaults to SALDO, and kinds
    // 15-17 pass SALDOMOV or SALDOEFE instead.
    return valor(nome, borda, topo, campo, C::PorSinal, F::ArialNegrito, tipos);
}
Elemento texto(const char *nome, Banda banda, int esquerda, int topo, const TextoIdiomas &t, Lugares l = {},
               unsigned tipos = 0, Fonte fonte = F::Arial)
{
    // A caption in any band, left-aligned at esquerda, with its per-language places; the font
    // defaults to plain Arial.
    return {.nome = nome, .banda = banda, .tipos = tipos, .esquerda = esquerda, .topo = topo, .texto = t,
            .lugares = l, .fonte = fonte};
}
Elemento titulo(const char *nome, Banda banda, int esquerda, int topo, const TextoIdiomas &t, Lugares l = {},
                unsigned tipos = 0)
{
    // A caption that is bold only in the page header band; column titles built with titulo in a
    // group band come out plain, the same as texto there.
    return texto(nome, banda, esquerda, topo, t, l, tipos, banda == B::Cabecalho ? F::ArialNegrito : F::Arial);
}
Elemento totalConsulta(const char *nome, int borda, Conteudo c, Cor cor, unsigned tipos = 0, int topo = 12)
{
    // A footer value that takes no field: the content c picks which of the query's result labels
    // it shows, right-aligned at borda and placed 12 down unless topo says otherwise.
    return {.nome = nome, .banda = B::Rodape, .tipos = tipos, .esquerda = borda, .topo = topo, .direita = true,
            .conteudo = c, .fonte = F::CourierNegrito, .cor = cor};
}
Elemento soma(const char *nome, int borda, Campo campo, Cor cor, unsigned tipos = 0, int topo = 12,
              Conteudo c = Q::Soma, Lugares l = {})
{
    // A footer sum of one detail field, right-aligned at borda. The content defaults to Q::Soma;
    // kind 17 passes Q::SomaDiferenca with K::Nenhum, so that total takes no single field.
    return {.nome = nome, .banda = B::Rodape, .tipos = tipos, .esquerda = borda, .topo = topo, .direita = true,
            .lugares = l, .conteudo = c, .campo = campo, .fonte = F::CourierNegrito, .cor = cor};
}
Elemento somaGrupo(const char *nome, int borda, int topo, Conteudo c, Cor cor)
{
    // A bold group footer value right-aligned at borda; it takes no kind mask and no places, so
    // these keep Elemento's defaults for every kind and language of its form.
    return {.nome = nome, .banda = B::RodapeGrupo, .esquerda = borda, .topo = topo, .direita = true, .conteudo = c,
            .fonte = F::ArialNegrito, .cor = cor};
}
// The three period totals copied from the query's result labels.
QList<Elemento> totaisConsulta(int debito, int credito, int saldo)
{
    // Arguments are the right edges of the debit, credit and balance totals, in that order; debit
    // prints red, credit blue and the balance in the colour set by the label's text.
    return {totalConsulta("qrlbl_DebitosPeriodoValor", debito, Q::ConsultaDebitos, C::Vermelha),
            totalConsulta("qrlbl_CreditosPeriodoValor", credito, Q::ConsultaCreditos, C::Azul),
            totalConsulta("qrlbl_SaldoPeriodoValor", saldo, Q::ConsultaSaldo, C::PorTexto)};
}
QList<Elemento> somasGrupo(int debito, int credito, int saldo, int topo = 6, int topoSaldo = 6)
{
    // Debit and credit share topo, and the balance has its own topoSaldo; the date-grouped form
    // passes 5 and 6, every other caller keeps 6 for both.
    return {somaGrupo("qrlbl_DebitoSoma", debito, topo, Q::SomaGrupoDebito, C::Vermelha),
            somaGrupo("qrlbl_CreditoSoma", credito, topo, Q::SomaGrupoCredito, C::Azul),
            somaGrupo("qrlbl_SaldoSoma", saldo, topoSaldo, Q::SomaGrupoSaldo, C::PorTexto)};
}

// --- the ten forms ------------------------------------------------------------------------------------
QList<FormaResumo> formas()
{
    QList<FormaResumo> r;
    // retrato82 and retrato82Caixa differ only in their fourth value; paisagem82 and paisagem92
    // are used only by kind 18 and by kinds 13-14 without groups, whose columns reach past 1000.
    const Regua retrato82{128, 82, 585, 0};
    const Regua retrato82Caixa{128, 82, 585, 14};
    const Regua paisagem82{120, 82, 925, 0};
    const Regua paisagem92{0, 92, 1045, 0};

    // Kinds 1-3: one row per day, month or year.
    {
        // With Chave::Nenhuma and no group or group footer band, the only totals of this form are
        // the three query labels appended below, not sums of the printed rows.
        FormaResumo f{
            .forma = FormularioResumo::ResumoNaConsulta123,
            .classe = "TfrmResumoNaConsulta123",
            .relatorio = "qrp_ResumoNaConsulta123",
            .tipos = Tipos(1, 2, 3),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = {
                {1, {"Resumo de Dia Débito Crédito Saldo de ", "Summary Day Debit Credit Balance in ",
                     "Resumen Día Débito Crédito Saldo en ", "Résumé Jour Débit Crédit Solde en ",
                     "Sommario Giorno Debito Credito Saldo dal "}},
                {2, {"Resumo de Mês Débito Crédito Saldo de ", "Summary Month Debit Credit Balance in ",
                     "Resumen Mes Débito Crédito Saldo en ", "Résumé Mois Débit Crédit Solde en ",
                     "Sommario Mese Debito Credito Saldo dal "}},
                {3, {"Resumo Ano Débito Crédito Saldo de ", "Summary Year Debit Credit Balance in ",
                     "Resumen Año Débito Crédito Saldo en ", "Résumé Année Débit Crédit Solde en ",
                     "Sommario Anno Debito Credito Saldo dal "}},
            },
            .filtros = &FiltrosBase,
            .faixas = faixas(ContaLonga, AteContaLonga),
            .contaSempreFaixa = false,
            .contendo = Contendo33, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = DebitoSemAcento, .contasCredito = CreditoSemAcento,
            .logo = 16, .caixa = 126, .paginaTopo = 14, .totalPaginas = "QRLabel3",
            .tituloEsquerda = {126, 128, 126}, .tituloTopo = {35, 52, 68},
            .shape1 = retrato82, .shape2 = {8, 91, 705, 0}, .shape4 = {8, 148, 705, 0}, .shape3 = {8, 178, 705, 0},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 263, .debitoCredito = 360, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {132, 132, 132},
            .faixasMiudas = true, .alturaCabecalho = 189,
            .compactaShape4 = 122, .compactaTitulos = 138, .compactaShape3 = 154, .compactaAltura = 165,
            .chave = Chave::Nenhuma, .grupo = nullptr, .rodapeGrupo = nullptr,
            .rodape = "qba_Rodape", .alturaRodape = 53, .shape6 = {8, -3, 705, 0}, .totaisEsquerda = 16,
        };
        // Elements with the same name appear once per kind they serve: three "qlbl_DiaMesAno"
        // titles for kinds 1, 2 and 3, and two "qrdbt_DiaMesAno" fields, one shared by kinds 1 and
        // 3 and one for kind 2 with its own t place of 30.
        f.elementos = {
            titulo("qlbl_DiaMesAno", B::Cabecalho, 37, 162, {"Dia", "Day", "Día", "Jour", "Giorno"}, {.t = 28},
                   Tipos(1)),
            titulo("qlbl_DiaMesAno", B::Cabecalho, 16, 162, {"Mês/Ano", "Month/Year", "Mes/Año", "Mois/Année", "Mese/Anno"},
                   {}, Tipos(2)),
            titulo("qlbl_DiaMesAno", B::Cabecalho, 16, 162, {"Ano", "Year", "Año", "Année", "Anno"}, {}, Tipos(3)),
            titulo("qlbl_Debito", B::Cabecalho, 212, 162, Debito, {.i = 219, .f = 219}),
            titulo("qrlbl_Credito", B::Cabecalho, 446, 162, Credito, {.i = 453, .f = 453}),
            titulo("qrlbl_Saldo", B::Cabecalho, 667, 162, Saldo, {.i = 653}),
            {.nome = "qrdbt_DiaMesAno", .tipos = Tipos(1, 3), .esquerda = 16, .conteudo = Q::Campo, .campo = K::DIAMESANO},
            {.nome = "qrdbt_DiaMesAno", .tipos = Tipos(2), .esquerda = 16, .lugares = {.t = 30}, .conteudo = Q::Campo,
             .campo = K::DIAMESANO},
            valor("qrdbt_Debito", 252, 0, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 493, 0, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 705, -1),
        };
        // The query totals take their own right edges (254, 494, 704), two or one points off the
        // detail columns (252, 493, 705), so moving a column means editing both places.
        f.elementos += totaisConsulta(254, 494, 704);
        r << f;
    }

    // Kinds 4-5: one row per subcategory or category.
    {
        // Rows are codes with their descriptions (K::Codigo, K::DESOCO) instead of dates; kinds 4
        // and 5 differ only in the code and description column titles.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta4,
            .classe = "Tfrm_RelResumoNaConsulta4",
            .relatorio = "qrp_RelResumoNaConsulta4",
            .tipos = Tipos(4, 5),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = {
                {4, {"Resumo de Subcategoria Débito Crédito Saldo de ", "Summary Subcategory Debit Credit Balance in ",
                     "Resumen Subcategoría Débito Crédito Saldo en ", "Résumé Sous-catégorie Débit Crédit Solde en ",
                     "Sommario Sottocategoria Debito Credito Saldo dal "}},
                {5, {"Resumo de Categoria Débito Crédito Saldo de ", "Summary de Category Debit Credit Balance in ",
                     "Resumen Categoría Débito Crédito Saldo en ", "Résumé Catégorie Débit Crédit Solde en ",
                     "Sommario Categoria Debito Credito Saldo dal "}},
            },
            .filtros = &FiltrosBase,
            .faixas = faixas(ContaCurta, AteContaCurta),
            .contaSempreFaixa = false,
            .contendo = Contendo32, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = DebitoSemAcento,
            .contasCredito = {"Contas Crédito", "Credit Accounts", "Cuentas Credit", "Comptes Crédit", "Conti Credito"},
            .logo = 16, .caixa = 128, .paginaTopo = 13, .totalPaginas = "QRLabel3",
            .tituloEsquerda = {128, 128, 128}, .tituloTopo = {38, 53, 68},
            .shape1 = retrato82, .shape2 = {8, 91, 705, 0}, .shape4 = {8, 146, 705, 0}, .shape3 = {8, 178, 705, 0},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 226, .debitoCredito = 323, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {130, 132, 131},
            .faixasMiudas = true, .alturaCabecalho = 189,
            .compactaShape4 = 122, .compactaTitulos = 138, .compactaShape3 = 154, .compactaAltura = 165,
            .chave = Chave::Nenhuma, .grupo = nullptr, .rodapeGrupo = nullptr,
            .rodape = "qba_Rodape", .alturaRodape = 53, .shape6 = {8, -3, 705, 0}, .totaisEsquerda = 16,
        };
        // titulo has no argument for alignment, so the code titles, which line up right over the
        // right-aligned code column at 74, are built first and patched before going into the list.
        Elemento codigo4 = titulo("qlbl_Catego", B::Cabecalho, 74, 162, Subcateg, {}, Tipos(4));
        codigo4.direita = true;
        Elemento codigo5 = titulo("qlbl_Catego", B::Cabecalho, 74, 162, Categ, {}, Tipos(5));
        codigo5.direita = true;
        // Every title without a kind mask is shared by kinds 4 and 5; only the code and
        // description titles come in one copy per kind.
        f.elementos = {
            codigo4,
            codigo5,
            titulo("qlbl_Descricao", B::Cabecalho, 84, 162,
                   {"Descrição da Subcategoria", "Subcategory Description", "Descripción Subcategoría",
                    "Description Sous-catégoríe", "Descrizione Sottocategoria"}, {}, Tipos(4)),
            titulo("qlbl_Descricao", B::Cabecalho, 84, 162,
                   {"Descrição da Categoria", "Category Description", "Descripción Categoría", "Description Catégoríe",
                    "Descrizione Categoria"}, {}, Tipos(5)),
            titulo("qlbl_Debito", B::Cabecalho, 437, 162, Debito, {.i = 446, .f = 446}),
            titulo("qrlbl_Credito", B::Cabecalho, 557, 162, Credito, {.i = 566, .f = 566}),
            titulo("qrlbl_Saldo", B::Cabecalho, 668, 162, Saldo, {.i = 653}),
            valor("qrdbt_Categoria", 74, 0, K::Codigo, C::Preta),
            {.nome = "qrdbt_DescricaoCategoria", .esquerda = 84, .conteudo = Q::Campo, .campo = K::DESOCO},
            valor("qrdbt_Debito", 479, 0, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 604, 0, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 704, -1),
        };
        f.elementos += totaisConsulta(479, 604, 704);
        r << f;
    }

    // Kind 18: posted and not posted per account.
    {
        // Kind 18 prints four money columns per account, each summed in the footer from the rows
        // (Q::Soma) rather than copied from the query's labels. Its shapes use paisagem82 and
        // paisagem92, and the text goes through Filtros16 and the plural single-subcategory
        // ranges.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta16,
            .classe = "TfrmRelResumoNaConsulta16",
            .relatorio = "qrp_RelResumoNaConsulta16",
            .tipos = Tipos(18),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = {
                {18, {"Resumo de Conta Débito Baixados Não Baixados e Crédito Baixados Não Baixados de ",
                      "Summary Account Debit Paid/Received Pay/Receive Credit Paid/Received Pay/Receive in ",
                      "Resumen Cuenta Débito Liquidados No Liquidados y Crédito Liquidados No Liquidados en ",
                      "Résumé Compte Débit Payé/Reçu Débit Non Payé/Reçu et Crédit Payé/Reçu Crédit Non Payé/Reçu en ",
                      "Sommario Conto Debito Consolidato Debito Non Consolidato / Credito Consolidato Credito Non "
                      "Consolidato dal "}},
            },
            .filtros = &Filtros16,
            .faixas = faixasSubUnicaPlural(ContaCurta, AteContaCurta),
            .contaSempreFaixa = false,
            .contendo = ContendoQuadro, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = DebitoAcento, .contasCredito = CreditoAcento,
            .logo = 11, .caixa = 122, .paginaTopo = 16, .totalPaginas = "qrlbl_Qtdpag",
            .tituloEsquerda = {122, 122, 122}, .tituloTopo = {35, 52, 68},
            .shape1 = paisagem82, .shape2 = paisagem92, .shape4 = {0, 146, 1045, 0}, .shape3 = {0, 178, 1045, 0},
            .faixasTopo = 112, .conta = 8, .filtrosEsquerda = 318, .debitoCredito = 474, .subCategoria = 710,
            .categoria = 921, .palavrasEsquerda = {8, 318, 600}, .palavrasTopo = {129, 129, 129},
            .faixasMiudas = false, .alturaCabecalho = 193,
            .compactaShape4 = 128, .compactaTitulos = 142, .compactaShape3 = 158, .compactaAltura = 173,
            .chave = Chave::Nenhuma, .grupo = nullptr, .rodapeGrupo = nullptr,
            .rodape = "QRBand2", .alturaRodape = 48, .shape6 = {-4, -4, 1045, 0}, .totaisEsquerda = 14,
        };
        // The English places hold from the first page on.
        f.elementos = {
            titulo("qlbl_Conta", B::Cabecalho, 5, 161, ContaColuna, {.e = 0, .f = 0}),
            titulo("qlbl_DescricaodaConta", B::Cabecalho, 49, 162, DescricaoConta, {.i = 65}),
            titulo("QRLabel2", B::Cabecalho, 481, 162,
                   {"Débitos Baixados", "Debit Paid/Received", "Débito Liquidado", "Débit Payé/Reçu", "Debito Consolidato"},
                   {.i = 439, .e = 483, .f = 486, .t = 471}),
            titulo("qrlbl_Debito", B::Cabecalho, 606, 162,
                   {"Débitos Não Baixados", "Debit Pay/Receive", "Débito No Liquidado", "Débit Non Payé/Reçu",
                    "Debito Non Consolidato"},
                   {.i = 597, .e = 616, .f = 613, .t = 598}),
            titulo("qrlbl_Credito", B::Cabecalho, 763, 162,
                   {"Créditos Baixados", "Credit Paid/Received", "Crédito Liquidado", "Crédit Payé/Reçu",
                    "Credito Consolidato"},
                   {.i = 754, .e = 766, .f = 770, .t = 755}),
            titulo("QRLabel1", B::Cabecalho, 895, 162,
                   {"Créditos Não Baixados", "Credit Pay/Receive", "Crédito No Liquidado", "Crédit Non Payé/Reçu",
                    "Credito Non Consolidato"},
                   {.i = 917, .e = 903, .f = 900, .t = 885}),
            {.nome = "qrdbt_Conta", .esquerda = 43, .direita = true, .lugares = {.i = 57}, .conteudo = Q::Campo,
             .campo = K::CONTA},
            {.nome = "qrlbl_DescricaoConta", .esquerda = 51, .lugares = {.i = 65}, .conteudo = Q::Campo,
             .campo = K::NomeConta},
            {.nome = "qrdbt_Saldo", .esquerda = 592, .direita = true, .lugares = {.i = 568}, .conteudo = Q::Campo,
             .campo = K::SALDO, .cor = C::Vermelha},
            {.nome = "qrdbt_Debito", .esquerda = 746, .direita = true, .lugares = {.i = 712}, .conteudo = Q::Campo,
             .campo = K::DEBITO, .cor = C::Vermelha},
            {.nome = "QRDBText1", .esquerda = 879, .direita = true, .lugares = {.i = 889}, .conteudo = Q::Campo,
             .campo = K::SALDOMOV, .cor = C::Azul},
            valor("qrdbt_Credito", 1039, 0, K::CREDITO, C::Azul),
            soma("qrlbl_DebitosBaixadosPeriodoValor", 592, K::SALDO, C::Vermelha, 0, 12, Q::Soma, {.i = 570}),
            soma("qrlbl_DebitosNaoBaixadosPeriodoValor", 745, K::DEBITO, C::Vermelha, 0, 12, Q::Soma, {.i = 711}),
            soma("qrlbl_CreditosBaixadosPeriodoValor", 879, K::SALDOMOV, C::Azul, 0, 12, Q::Soma, {.i = 889}),
            soma("qrlbl_CreditosNaoBaixadosPeriodoValor", 1040, K::CREDITO, C::Azul, 0, 11),
        };
        // Reading the captions against the fields: SALDO sits under the first debit caption,
        // DEBITO under the second, SALDOMOV under the first credit caption and CREDITO under the
        // second, and each footer soma sums the same field as the column above it.
        r << f;
    }

    // Kinds 15-17: balances per account.
    {
        // One form for three kinds that print different columns: kind 15 shows debit, credit and
        // balance, kind 16 two balances by date, kind 17 two balances by amount plus the balance.
        // Most elements therefore carry a kind mask.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta10SemSubtitulo,
            .classe = "TfrmRelResumoNaConsulta10SemSubtitulo",
            .relatorio = "qrp_RelResumoNaConsulta10SemSubtitulo",
            .tipos = Tipos(15, 16, 17),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = {
                {15, {"Resumo de Conta Saldo Período de ", "Summary Account Balance Period in ",
                      "Resumen Cuenta Saldo Período en ", "Résumé Compte Solde Période en ",
                      "Sommario Conto Saldo Periodo dal "}},
                {16, {"Resumo de Conta Saldo Data Movimento / Data Efetivação de ",
                      "Summary Account Balance Transaction Date / Posting Date in ",
                      "Resumen Cuenta Saldo Fecha Transacción / Fecha Efectiva en ",
                      "Résumé Compte Solde Date de Transaction / Date d´Effet en ",
                      "Sommario Conto Saldo Data Operazione / Data Efettiva dal "}},
                {17, {"Resumo de Conta Saldo Valor Previsto e Saldo Valor Realizado e Saldo de ",
                      "Summary Account Balance Esimate / Realized Amount and Balance in ",
                      "Resumen Cuenta Saldo Esimado / Realizado y Saldo en ",
                      "Résumé Compte Solde Valeur Estimée / Valeur Réalisée et Solde en ",
                      "Sommario Conto Saldo Valore Stimato / Valore Realizzato e Saldo dal "}},
            },
            .filtros = &Filtros10,
            .faixas = faixasSubUnicaPlural(ContaCurta, AteContaCurta),
            .contaSempreFaixa = false,
            .contendo = Contendo32, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = DebitoAcento,
            .contasCredito = {"Contas Crédito", "Credit Accounts", "Cuentas Crédito", "Comptes Crédit", "Conto Credito"},
            .logo = 16, .caixa = 128, .paginaTopo = 13, .totalPaginas = "QRLabel4",
            .tituloEsquerda = {128, 128, 128}, .tituloTopo = {35, 52, 68},
            .shape1 = retrato82, .shape2 = {8, 91, 705, 0}, .shape4 = {8, 146, 705, 0}, .shape3 = {8, 178, 705, 0},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 226, .debitoCredito = 323, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {130, 132, 132},
            .faixasMiudas = true, .alturaCabecalho = 189,
            .compactaShape4 = 122, .compactaTitulos = 138, .compactaShape3 = 153, .compactaAltura = 167,
            .chave = Chave::Nenhuma, .grupo = nullptr, .rodapeGrupo = nullptr,
            .rodape = "qba_Rodape", .alturaRodape = 48, .shape6 = {7, -4, 705, 0}, .totaisEsquerda = 14,
        };
        // Masks for single kinds; an element with k15 | k17 prints in both of those kinds and in
        // no other.
        const unsigned k15 = Tipos(15), k16 = Tipos(16), k17 = Tipos(17);
        // Kind 16 has no element named "qrdbt_Debito", so its rows show only SALDOMOV under the
        // credit title and SALDOEFE under the balance title. Kind 15 totals come from the query's
        // result labels, while kinds 16 and 17 sum their own columns, so a change to the field of
        // a kind 16 or 17 column must be matched in its soma below.
        f.elementos = {
            titulo("QRLabel1", B::Cabecalho, 16, 161, ContaColuna, {.i = 7, .e = 7, .f = 7}),
            titulo("qrlbl_ContaDescricao", B::Cabecalho, 60, 161, DescricaoDaConta, {.i = 70}),
            titulo("qlbl_Debito", B::Cabecalho, 428, 161, Debito, {.i = 435, .f = 435}, k15),
            titulo("qlbl_Debito", B::Cabecalho, 360, 161,
                   {"Saldo Vlr Previsto", "Bal. Estimate Amount", "Saldo Vlr Estimado", "Solde Val. Estimée",
                    "Saldo Val. Stimato"},
                   {.i = 338, .e = 355, .f = 356, .t = 356}, k17),
            titulo("qrlbl_Credito", B::Cabecalho, 548, 161, Credito, {.i = 557, .f = 557}, k15),
            titulo("qrlbl_Credito", B::Cabecalho, 470, 161,
                   {"Saldo Data Mov.", "Bal. Transaction Date", "Saldo Fecha Tra.", "Solde Date Tran", "Saldo Data Op."},
                   {.i = 438, .e = 464, .f = 473, .t = 480}, k16),
            titulo("qrlbl_Credito", B::Cabecalho, 493, 161,
                   {"Saldo Vlr Realizado", "Bal. Realized Amount", "Saldo Vlr Realizado", "Solde Val. Réalisée",
                    "Saldo Val. Realizzato"},
                   {.i = 479, .e = 493, .f = 494, .t = 482}, k17),
            titulo("qrlbl_Saldo", B::Cabecalho, 670, 161, Saldo, {.i = 658}, k15 | k17),
            titulo("qrlbl_Saldo", B::Cabecalho, 604, 161,
                   {"Saldo Data Efe.", "Bal. Posting Date", "Saldo Fecha Efe.", "Solde Date d´Ef", "Saldo Data Ef."},
                   {.i = 601, .e = 603, .f = 610, .t = 618}, k16),
            {.nome = "qrdbt_Conta", .esquerda = 54, .direita = true, .lugares = {.i = 60}, .conteudo = Q::Campo,
             .campo = K::CONTA},
            {.nome = "qrlbl_DescricaoConta", .esquerda = 60, .lugares = {.i = 70}, .conteudo = Q::Campo,
             .campo = K::NomeConta},
            valor("qrdbt_Debito", 468, 2, K::DEBITO, C::Vermelha, F::Arial, k15),
            saldo("qrdbt_Debito", 448, 2, K::SALDOMOV, k17),
            valor("qrdbt_Credito", 595, 2, K::CREDITO, C::Azul, F::ArialNegrito, k15),
            saldo("qrdbt_Credito", 555, 2, K::SALDOMOV, k16),
            saldo("qrdbt_Credito", 605, 2, K::SALDOEFE, k17),
            saldo("qrdbt_Saldo", 708, 2, K::SALDO, k15 | k17),
            saldo("qrdbt_Saldo", 708, 2, K::SALDOEFE, k16),
            totalConsulta("qrlbl_DebitosPeriodoValor", 470, Q::ConsultaDebitos, C::Vermelha, k15),
            soma("qrlbl_DebitosPeriodoValor", 475, K::SALDOMOV, C::PorTexto, k17),
            totalConsulta("qrlbl_CreditosPeriodoValor", 596, Q::ConsultaCreditos, C::PorTexto, k15),
            soma("qrlbl_CreditosPeriodoValor", 573, K::SALDOMOV, C::PorTexto, k16),
            soma("qrlbl_CreditosPeriodoValor", 620, K::SALDOEFE, C::PorTexto, k17),
            totalConsulta("qrlbl_SaldoPeriodoValor", 708, Q::ConsultaSaldo, C::PorTexto, k15),
            soma("qrlbl_SaldoPeriodoValor", 708, K::SALDOEFE, C::PorTexto, k16),
            soma("qrlbl_SaldoPeriodoValor", 708, K::Nenhum, C::PorTexto, k17, 12, Q::SomaDiferenca),
        };
        // The kind 17 balance total is not a sum of a field: it uses Q::SomaDiferenca with
        // K::Nenhum.
        r << f;
    }

    // Kinds 13-14 grouped by subcategory or category.
    {
        // Groups rows by code (Chave::Codigo) with the bands "qrgrp_Categoria" and
        // "qrb_SomaCategoria"; shape3 is empty and the compaction values for titles and shape3 are
        // -1, as in the other two grouped layouts of kinds 10-14.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta9ComSubtituloCategoria,
            .classe = "TfrmRelResumoNaConsulta9ComSubtituloCategoria",
            .relatorio = "qrp_RelResumoNaConsulta9ComSubtituloCategoria",
            .tipos = Tipos(13, 14),
            .trabalho = {"Resumo", nullptr, nullptr, nullptr, nullptr},
            .trabalhoPorTipo = false,
            .titulos = Titulos9,
            .filtros = &Filtros678,
            .faixas = faixas(ContaLonga, AteContaLonga),
            .contaSempreFaixa = false,
            .contendo = Contendo33, .ou = OuQuadro,
            .exceto = {"Exceto ", "Except ", "Excepto ", "Sauf    ", "Tranne  "},
            .contasDebito = DebitoAcento, .contasCredito = CreditoAcento,
            .logo = 16, .caixa = 128, .paginaTopo = 11, .totalPaginas = "QRLabel3",
            .tituloEsquerda = {128, 128, 128}, .tituloTopo = {36, 52, 68},
            .shape1 = retrato82, .shape2 = {8, 93, 705, 0}, .shape4 = {7, 141, 705, 0}, .shape3 = {},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 226, .debitoCredito = 323, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {132, 132, 130},
            .faixasMiudas = true, .alturaCabecalho = 158,
            .compactaShape4 = 122, .compactaTitulos = -1, .compactaShape3 = -1, .compactaAltura = 135,
            .chave = Chave::Codigo, .grupo = "qrgrp_Categoria", .rodapeGrupo = "qrb_SomaCategoria",
            .rodape = "qba_Rodape", .alturaRodape = 48, .shape6 = {7, -4, 705, 0}, .totaisEsquerda = 14,
        };
        // The column titles sit in the group band, not the page header, so they print again above
        // each group; the group caption before them comes from Q::GrupoCodigoNome. Rows here are
        // accounts (K::CONTA, K::NomeConta) inside each code.
        f.elementos = {
            titulo("qrlbl_CategoriaGrupo", B::Grupo, 12, 9, Subcateg, {.f = 18, .t = 23}, Tipos(13)),
            titulo("qrlbl_CategoriaGrupo", B::Grupo, 33, 9, Categ, {}, Tipos(14)),
            {.nome = "qrlbl_CategSubCateg", .banda = B::Grupo, .esquerda = 83, .topo = 9,
             .conteudo = Q::GrupoCodigoNome, .fonte = F::ArialNegrito},
            titulo("qrlbl_Conta", B::Grupo, 37, 23, {"Conta ", "Account", "Cuenta ", "Compte", "Conto"},
                   {.i = 25, .e = 30, .f = 27, .t = 38}),
            titulo("qrlbl_DescricaoConta", B::Grupo, 82, 23, DescricaoDaConta),
            titulo("qlbl_Debito", B::Grupo, 430, 23, Debito, {.i = 439, .f = 439}),
            titulo("qrlbl_Credito", B::Grupo, 549, 23, Credito, {.i = 558, .f = 560}),
            titulo("qrlbl_Saldo", B::Grupo, 670, 23, Saldo, {.i = 658}),
            valor("qrdbt_Categoria", 72, 1, K::CONTA, C::Preta),
            {.nome = "QRLabel1", .esquerda = 83, .topo = 1, .conteudo = Q::Campo, .campo = K::NomeConta},
            valor("qrdbt_Debito", 468, 1, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 591, 1, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 704, -1),
            texto("qrlbl_TotaisConta", B::RodapeGrupo, 14, 6,
                  {"Totais Subcategoria ->", "Subcategory Total ->", "Subcategoría Totales ->",
                   "Sous-catégorie Totales ->", "Sottocategoria Totale ->"}, {}, Tipos(13)),
            texto("qrlbl_TotaisConta", B::RodapeGrupo, 14, 6,
                  {"Totais Categoria ->", "Category Total ->", "Categoría Totales ->", "Catégorie Totales ->",
                   "Categoria Totale ->"}, {}, Tipos(14)),
        };
        // Group sums come first, then the query totals; the group credit sum ends at 593 while the
        // query credit total ends at 591.
        f.elementos += somasGrupo(468, 593, 704);
        f.elementos += totaisConsulta(468, 591, 704);
        r << f;
    }

    // Kinds 13-14 grouped by account.
    {
        // Same kinds as the category-grouped form but grouped by account (Chave::Conta, bands
        // "qrgrp_Conta" and "qrb_SomaConta"), so inside each group the rows are codes with their
        // descriptions.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta9ComSubtituloConta,
            .classe = "TfrmRelResumoNaConsulta9ComSubtituloConta",
            .relatorio = "qrp_RelResumoNaConsulta9ComSubtituloConta",
            .tipos = Tipos(13, 14),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = Titulos9,
            .filtros = &Filtros9Conta,
            .faixas = faixas(ContaLonga, AteContaLonga),
            .contaSempreFaixa = false,
            .contendo = Contendo33, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = DebitoAcento, .contasCredito = CreditoAcento,
            .logo = 16, .caixa = 128, .paginaTopo = 15, .totalPaginas = "QRLabel3",
            .tituloEsquerda = {128, 128, 128}, .tituloTopo = {36, 52, 68},
            .shape1 = retrato82, .shape2 = {8, 93, 705, 0}, .shape4 = {7, 141, 705, 0}, .shape3 = {},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 226, .debitoCredito = 323, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {132, 132, 130},
            .faixasMiudas = true, .alturaCabecalho = 158,
            .compactaShape4 = 122, .compactaTitulos = -1, .compactaShape3 = -1, .compactaAltura = 135,
            .chave = Chave::Conta, .grupo = "qrgrp_Conta", .rodapeGrupo = "qrb_SomaConta",
            .rodape = "qba_Rodape", .alturaRodape = 48, .shape6 = {7, -4, 705, 0}, .totaisEsquerda = 14,
        };
        // Right-aligned code titles for the group band, patched after titulo for the same reason
        // as in the kind 4-5 form.
        Elemento codigo13 = titulo("QRLabel1", B::Grupo, 71, 23, Subcateg, {}, Tipos(13));
        codigo13.direita = true;
        Elemento codigo14 = titulo("QRLabel1", B::Grupo, 71, 23, Categ, {}, Tipos(14));
        codigo14.direita = true;
        // The group caption shows the account through Q::GrupoContaSeis; the account-grouped kind
        // 10-12 form uses Q::GrupoContaDois instead.
        f.elementos = {
            titulo("qrlbl_ContaGrupo", B::Grupo, 30, 9, {"Conta.:", "Account", "Cuenta", "Compte", "Conto"},
                   {.i = 20, .e = 25, .f = 25, .t = 33}),
            {.nome = "qrlblConta", .banda = B::Grupo, .esquerda = 77, .topo = 9, .conteudo = Q::GrupoContaSeis,
             .fonte = F::ArialNegrito},
            codigo13,
            codigo14,
            titulo("QRLabel2", B::Grupo, 109, 24, DescricaoSub, {}, Tipos(13)),
            titulo("QRLabel2", B::Grupo, 109, 24, DescricaoCat, {}, Tipos(14)),
            titulo("qlbl_Debito", B::Grupo, 430, 23, Debito, {.i = 436, .f = 436}),
            titulo("qrlbl_Credito", B::Grupo, 551, 23, Credito, {.i = 560, .f = 560}),
            titulo("qrlbl_Saldo", B::Grupo, 670, 23, Saldo, {.i = 660}),
            valor("qrdbt_Categoria", 71, 0, K::Codigo, C::Preta),
            {.nome = "qrdbt_DescricaoCategoria", .esquerda = 109, .conteudo = Q::Campo, .campo = K::DESOCO},
            valor("qrdbt_Debito", 468, 0, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 593, 0, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 705, 0),
            texto("qrlbl_TotaisConta", B::RodapeGrupo, 14, 6, TotaisConta),
        };
        f.elementos += somasGrupo(468, 593, 704);
        f.elementos += totaisConsulta(468, 593, 704);
        r << f;
    }

    // Kinds 13-14 without groups.
    {
        // The ungrouped kind 13-14 form prints account and code on one row across the wider page;
        // it shares paisagem82 and paisagem92, the 193 header and the "QRBand2" footer with kind
        // 18.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta9SemSubtitulo,
            .classe = "TfrmRelResumoNaConsulta9SemSubtitulo",
            .relatorio = "qrp_RelResumoNaConsulta9SemSubtitulo",
            .tipos = Tipos(13, 14),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = Titulos9,
            .filtros = &Filtros9SemSubtitulo,
            .faixas = faixas(ContaLonga, AteContaLonga),
            .contaSempreFaixa = false,
            .contendo = Contendo33, .ou = OuQuadro,
            .exceto = {"Exceto ", "Except ", "Excepto ", "Sauf    ", "Tranne    "},
            .contasDebito = DebitoAcento, .contasCredito = CreditoAcento,
            .logo = 11, .caixa = 122, .paginaTopo = 16, .totalPaginas = "qrlbl_Qtdpag",
            .tituloEsquerda = {122, 122, 122}, .tituloTopo = {35, 52, 68},
            .shape1 = paisagem82, .shape2 = paisagem92, .shape4 = {0, 146, 1045, 0}, .shape3 = {0, 178, 1045, 0},
            .faixasTopo = 112, .conta = 8, .filtrosEsquerda = 318, .debitoCredito = 474, .subCategoria = 710,
            .categoria = 919, .palavrasEsquerda = {8, 318, 600}, .palavrasTopo = {129, 129, 129},
            .faixasMiudas = false, .alturaCabecalho = 193,
            .compactaShape4 = 132, .compactaTitulos = 144, .compactaShape3 = 158, .compactaAltura = 170,
            .chave = Chave::Nenhuma, .grupo = nullptr, .rodapeGrupo = nullptr,
            .rodape = "QRBand2", .alturaRodape = 48, .shape6 = {-4, -4, 1045, 0}, .totaisEsquerda = 14,
        };
        // Code titles over the right-aligned code column at 403, patched after titulo since it
        // takes no alignment.
        Elemento codigo13 = titulo("qlbl_Ovorrencia", B::Cabecalho, 403, 161, Subcateg, {}, Tipos(13));
        codigo13.direita = true;
        Elemento codigo14 = titulo("qlbl_Ovorrencia", B::Cabecalho, 403, 161, Categ, {}, Tipos(14));
        codigo14.direita = true;
        f.elementos = {
            titulo("qlbl_Conta", B::Cabecalho, 19, 161, ContaColuna, {.i = 5, .e = 10, .f = 10}),
            titulo("qlbl_DescricaodaConta", B::Cabecalho, 63, 161, DescricaoConta),
            codigo13,
            codigo14,
            titulo("qlbl_DescricaodaCategoria", B::Cabecalho, 411, 161, DescricaoSub, {}, Tipos(13)),
            titulo("qlbl_DescricaodaCategoria", B::Cabecalho, 411, 161, DescricaoCat, {}, Tipos(14)),
            titulo("qrlbl_Debito", B::Cabecalho, 778, 161, Debito, {.i = 787, .f = 787}),
            titulo("qrlbl_Credito", B::Cabecalho, 890, 161, Credito, {.i = 899, .f = 899}),
            titulo("qrlbl_Saldo", B::Cabecalho, 1002, 161, Saldo, {.i = 990}),
            valor("qrdbt_Conta", 57, 0, K::CONTA, C::Preta),
            {.nome = "qrlbl_DescricaoConta", .esquerda = 63, .conteudo = Q::Campo, .campo = K::NomeConta},
            valor("qrdbt_Categoria", 403, 0, K::Codigo, C::Preta),
            {.nome = "QRDBText1", .esquerda = 411, .conteudo = Q::Campo, .campo = K::DESOCO},
            valor("qrdbt_Debito", 820, 0, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 937, 0, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 1041, 0),
        };
        // Only the query totals follow; with no group bands there are no group sums.
        f.elementos += totaisConsulta(820, 938, 1040);
        r << f;
    }

    // Kinds 10-12 grouped by date.
    {
        // Groups rows by date (Chave::Data) with "qrgrp_Diia" and "qrb_SomaDia". It is the only
        // form with contaSempreFaixa set, and its range texts use a padded account caption and the
        // two-space English single-category caption.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta678ComSubtituloDia,
            .classe = "TfrmRelResumoNaConsulta678ComSubtituloDia",
            .relatorio = "qrp_RelResumoNaConsulta678ComSubtituloDia",
            .tipos = Tipos(10, 11, 12),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = Titulos678,
            .filtros = &Filtros678,
            .faixas = faixas678({"Conta    ", "Account    ", "Cuenta    ", "Compte    ", "Conto    "}, AteContaCurta,
                                "Category  "),
            .contaSempreFaixa = true,
            .contendo = Contendo33, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = DebitoAcento, .contasCredito = CreditoAcento,
            .logo = 18, .caixa = 128, .paginaTopo = 13, .totalPaginas = "QRLabel3",
            .tituloEsquerda = {128, 128, 128}, .tituloTopo = {36, 52, 68},
            .shape1 = retrato82Caixa, .shape2 = {8, 93, 705, 17}, .shape4 = {7, 141, 705, 26}, .shape3 = {},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 226, .debitoCredito = 323, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {132, 132, 130},
            .faixasMiudas = true, .alturaCabecalho = 158,
            .compactaShape4 = 122, .compactaTitulos = -1, .compactaShape3 = -1, .compactaAltura = 135,
            .chave = Chave::Data, .grupo = "qrgrp_Diia", .rodapeGrupo = "qrb_SomaDia",
            .rodape = "qba_Rodape", .alturaRodape = 48, .shape6 = {7, -4, 705, 17}, .totaisEsquerda = 14,
        };
        // Group captions are built with texto and stay plain; the two date fields in the group
        // band set ArialNegrito themselves. Kinds 10 and 12 share one date field and kind 11 has
        // its own with a wider start (80 against 59).
        f.elementos = {
            texto("qrlbl_DiaGrupo", B::Grupo, 16, 9, {"Dia...:", "Day.:", "Día...:", "Jour.:", "Giorno:"},
                  {.i = 22, .f = 19, .t = 10}, Tipos(10)),
            texto("qrlbl_DiaGrupo", B::Grupo, 16, 9, {"Mês/Ano.:", "Month/Year.:", "Mes/Año.:", "Mois/Année:", "Mese/Anno:"},
                  {.i = 4, .e = 7, .f = 4, .t = 17}, Tipos(11)),
            texto("qrlbl_DiaGrupo", B::Grupo, 16, 9, {"Ano..:", "Year.:", "Año.:", "Année.:", "Anno:"},
                  {.f = 7, .t = 17}, Tipos(12)),
            {.nome = "qrdbt_DiaMesAno", .banda = B::Grupo, .tipos = Tipos(10, 12), .esquerda = 59, .topo = 9,
             .lugares = {.t = 60}, .conteudo = Q::Campo, .campo = K::DIAMESANO, .fonte = F::ArialNegrito},
            {.nome = "qrdbt_DiaMesAno", .banda = B::Grupo, .tipos = Tipos(11), .esquerda = 80, .topo = 9,
             .lugares = {.i = 85, .e = 70, .t = 90}, .conteudo = Q::Campo, .campo = K::DIAMESANO,
             .fonte = F::ArialNegrito},
            texto("qrlbl_Conta", B::Grupo, 16, 23, ContaColuna, {.i = 4, .e = 8, .f = 5}),
            texto("qrlbl_ContaDescricao", B::Grupo, 60, 23, DescricaoDaConta),
            texto("qrlbl_Debito", B::Grupo, 426, 23, Debito, {.i = 435, .f = 435}),
            texto("qrlbl_Credito", B::Grupo, 546, 23, Credito, {.i = 555, .f = 555}),
            texto("qrlbl_Saldo", B::Grupo, 666, 23, Saldo, {.i = 653}),
            valor("qrdbt_Conta", 50, -1, K::CONTA, C::Preta),
            {.nome = "qrlbl_DescricaoConta", .esquerda = 59, .conteudo = Q::Campo, .campo = K::NomeConta},
            valor("qrdbt_Debito", 464, 2, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 588, 2, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 700, 2),
            texto("qrlbl_TotaisConta", B::RodapeGrupo, 14, 5,
                  {"Totais Dia ->", "Day Total ->", "Totales Día ->", "Jour Total ->", "Giorno Totale ->"}, {},
                  Tipos(10)),
            texto("qrlbl_TotaisConta", B::RodapeGrupo, 14, 5,
                  {"Totais Mês/Ano ->", "Month/Year Total ->", "Totales Mes/Año ->", "Mois/Année Totales ->",
                   "Mese/Anno Totale ->"},
                  {.i = 4, .e = 4, .f = 2, .t = 4}, Tipos(11)),
            texto("qrlbl_TotaisConta", B::RodapeGrupo, 14, 5,
                  {"Totais Ano ->", "Year Total ->", "Totales Año ->", "Année Totales ->", "Anno Totale ->"}, {},
                  Tipos(12)),
        };
        // Debit and credit group sums sit 5 down, the same as the group footer captions above,
        // while the balance sum stays at 6.
        f.elementos += somasGrupo(464, 589, 700, 5, 6);
        // Placed under this form's columns before the band prints.
        f.elementos += totaisConsulta(464, 588, 700);
        r << f;
    }

    // Kinds 10-12 grouped by account.
    {
        // The only form with trabalhoPorTipo set; its titles come from titulos678ComSubtitulo and
        // its group caption shows the account through Q::GrupoContaDois.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta678ComSubtitulo,
            .classe = "TfrmRelResumoNaConsulta678ComSubtitulo",
            .relatorio = "qrp_RelResumoNaConsulta678ComSubtitulo",
            .tipos = Tipos(10, 11, 12),
            .trabalho = Resumos,
            .trabalhoPorTipo = true,
            .titulos = titulos678ComSubtitulo(),
            .filtros = &Filtros678,
            .faixas = faixas678(ContaCurta, AteContaCurta, "Category "),
            .contaSempreFaixa = false,
            .contendo = Contendo32, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = {"Contas Débito", "Debit Accounts", "Contas Debito", "Comptes Débit", "Conti Debito"},
            .contasCredito = {"Contas Crédito", "Credit Accounts", "Contas Credito", "Comptes Crédit", "Conti Credito"},
            .logo = 16, .caixa = 128, .paginaTopo = 15, .totalPaginas = "QRLabel3",
            .tituloEsquerda = {128, 128, 128}, .tituloTopo = {35, 52, 68},
            .shape1 = retrato82Caixa, .shape2 = {8, 93, 705, 17}, .shape4 = {7, 141, 705, 26}, .shape3 = {},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 263, .debitoCredito = 360, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {130, 132, 132},
            .faixasMiudas = true, .alturaCabecalho = 158,
            .compactaShape4 = 122, .compactaTitulos = -1, .compactaShape3 = -1, .compactaAltura = 128,
            .chave = Chave::Conta, .grupo = "qrgrp_Conta", .rodapeGrupo = "qrb_SomaConta",
            .rodape = "qba_Rodape", .alturaRodape = 48, .shape6 = {7, -4, 705, 17}, .totaisEsquerda = 14,
        };
        // Inside each account the rows are dates; the date titles live in the group band and come
        // one per kind, the day and year ones padded with leading spaces.
        f.elementos = {
            texto("qrlbl_ContaGrupo", B::Grupo, 16, 9, {"Conta.:", "Account", "Cuenta ", "Compte ", "Conto "}),
            {.nome = "qrlblConta", .banda = B::Grupo, .esquerda = 65, .topo = 9, .lugares = {.i = 70},
             .conteudo = Q::GrupoContaDois, .fonte = F::ArialNegrito},
            texto("qlbl_DiaMesAno", B::Grupo, 16, 23, {"      Dia", "     Day", "     Día", "     Jour", "   Giorno"}, {},
                  Tipos(10)),
            texto("qlbl_DiaMesAno", B::Grupo, 16, 23, {"Mês/Ano", "Month/Year", "Mes/Año", "Mois/Année", "Mese/Anno"}, {},
                  Tipos(11)),
            texto("qlbl_DiaMesAno", B::Grupo, 16, 23, {" Ano", "Year", " Año", "Année", "Anno"}, {}, Tipos(12)),
            texto("qlbl_Debito", B::Grupo, 214, 23, Debito, {.i = 221, .f = 221}),
            texto("qrlbl_Credito", B::Grupo, 451, 23, Credito, {.i = 460, .f = 460}),
            texto("qrlbl_Saldo", B::Grupo, 670, 23, Saldo, {.i = 656}),
            {.nome = "qrdbt_DiaMesAno", .tipos = Tipos(10, 12), .esquerda = 16, .topo = 1, .conteudo = Q::Campo,
             .campo = K::DIAMESANO},
            {.nome = "qrdbt_DiaMesAno", .tipos = Tipos(11), .esquerda = 16, .topo = 1, .lugares = {.i = 26},
             .conteudo = Q::Campo, .campo = K::DIAMESANO},
            valor("qrdbt_Debito", 252, 1, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 493, 1, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 704, 1),
            texto("qrlbl_TotaisConta", B::RodapeGrupo, 14, 6, TotaisConta),
        };
        // Group sums and query totals use the same right edges (252, 492, 704), while the detail
        // credit column ends at 493.
        f.elementos += somasGrupo(252, 492, 704);
        f.elementos += totaisConsulta(252, 492, 704);
        r << f;
    }

    // Kinds 10-12 without groups.
    {
        // Ungrouped kinds 10-12 carry their own title list instead of Titulos678 and take the
        // Filtros678SemSubtitulo texts; account and date print side by side on each row.
        FormaResumo f{
            .forma = FormularioResumo::RelResumoNaConsulta678SemSubtitulo,
            .classe = "TfrmRelResumoNaConsulta678SemSubtitulo",
            .relatorio = "qrp_RelResumoNaConsulta678SemSubtitulo",
            .tipos = Tipos(10, 11, 12),
            .trabalho = Resumos,
            .trabalhoPorTipo = false,
            .titulos = {
                {10, {"Resumo de Conta Dia Débito Crédito Saldo de ", "Summary Account Day Debit Credit Balance in ",
                      "Resumen Cuenta Día Débito Crédito Saldo en ", "Résumé Compte Jour Débit Crédit Solde en ",
                      "Sommario Conta Giorno Debito Credito Saldo dal "}},
                {11, {"Resumo de Conta Mês Débito Crédito Saldo de ",
                      "Summary Account Month/Year Debit Credit Balance in ",
                      "Resumen de Cuenta Mês Débito Crédito Saldo en ", "Résumé Compte Mois Débit Crédit Solde en ",
                      "Sommario Conta Mese Debito Credito Saldo dal "}},
                {12, {"Resumo de Conta Ano Débito Crédito Saldo de ", "Summary Account Year Debit Credit Balance in ",
                      "Resumen Cuenta Año Débito Crédito Saldo en ", "Résumé Compte Année Débit Crédit Solde en ",
                      "Sommario Conta Anno Debito Credito Saldo dal "}},
            },
            .filtros = &Filtros678SemSubtitulo,
            .faixas = faixas678(ContaLonga, AteContaLonga, "Category "),
            .contaSempreFaixa = false,
            .contendo = Contendo33, .ou = OuQuadro, .exceto = ExcetoQuadro,
            .contasDebito = DebitoSemAcento, .contasCredito = CreditoSemAcento,
            .logo = 16, .caixa = 128, .paginaTopo = 15, .totalPaginas = "QRLabel3",
            .tituloEsquerda = {128, 128, 128}, .tituloTopo = {36, 52, 68},
            .shape1 = retrato82Caixa, .shape2 = {8, 91, 705, 17}, .shape4 = {8, 146, 705, 17},
            .shape3 = {8, 178, 705, 17},
            .faixasTopo = 109, .conta = 16, .filtrosEsquerda = 226, .debitoCredito = 323, .subCategoria = 469,
            .categoria = 609, .palavrasEsquerda = {16, 311, 500}, .palavrasTopo = {130, 132, 132},
            .faixasMiudas = true, .alturaCabecalho = 189,
            .compactaShape4 = 122, .compactaTitulos = 138, .compactaShape3 = 153, .compactaAltura = 167,
            .chave = Chave::Nenhuma, .grupo = nullptr, .rodapeGrupo = nullptr,
            .rodape = "QRBand2", .alturaRodape = 53, .shape6 = {8, -3, 705, 17}, .totaisEsquerda = 16,
        };
        // The account description is the only element of the table with maximo set (30); all other
        // elements keep Elemento's default.
        f.elementos = {
            titulo("QRLabel1", B::Cabecalho, 15, 160, ContaColuna, {.i = 4, .e = 7, .f = 5}),
            titulo("qrlbl_ContaDescricao", B::Cabecalho, 60, 160, DescricaoDaConta),
            titulo("qlbl_DiaMesAno", B::Cabecalho, 311, 162, {"     Dia", "     Day", "     Día", "    Jour", "   Giorno"},
                   {}, Tipos(10)),
            titulo("qlbl_DiaMesAno", B::Cabecalho, 311, 162, {"Mès/Ano", "Month/Year", "Mes/Año", "Mois/Année", "Mese/Anno"},
                   {}, Tipos(11)),
            titulo("qlbl_DiaMesAno", B::Cabecalho, 311, 162, {" Ano", "Year", " Año", "Année", "Anno"}, {}, Tipos(12)),
            titulo("qlbl_Debito", B::Cabecalho, 426, 162, Debito, {.i = 435, .f = 435}),
            titulo("qrlbl_Credito", B::Cabecalho, 547, 163, Credito, {.i = 556, .f = 556}),
            titulo("qrlbl_Saldo", B::Cabecalho, 666, 162, Saldo, {.i = 653}),
            valor("qrdbt_Conta", 53, -1, K::CONTA, C::Preta),
            {.nome = "qrlbl_DescricaoConta", .esquerda = 59, .topo = -1, .conteudo = Q::Campo, .campo = K::NomeConta,
             .maximo = 30},
            {.nome = "QRDBText1", .esquerda = 311, .conteudo = Q::Campo, .campo = K::DIAMESANO},
            valor("qrdbt_Debito", 468, 0, K::DEBITO, C::Vermelha),
            valor("qrdbt_Credito", 593, 0, K::CREDITO, C::Azul),
            saldo("qrdbt_Saldo", 704, 0),
        };
        f.elementos += totaisConsulta(468, 594, 704);
        r << f;
    }
    // Forms are kept in the order they were appended; FormaDoResumo takes the first match, and
    // each of the ten forms is appended once.
    return r;
}

} // namespace

// The table is built on the first call only; C++ initializes a function-local static once even
// when calls come from several threads. The returned list lives to the end of the program, so
// references into it, such as RelResumoNaConsulta's m_forma, stay valid.
const QList<FormaResumo> &FormasResumo()
{
    static const QList<FormaResumo> tabela = formas();
    return tabela;
}

// Linear search over the ten forms; returns a pointer into the static table, or nullptr when no
// form has that value, which callers must check before use.
const FormaResumo *FormaDoResumo(FormularioResumo forma)
{
    for (const FormaResumo &f : FormasResumo())
        if (f.forma == forma)
            return &f;
    return nullptr;
}

// Reason text for when no form of the table matches.
const TextoIdiomas SemFormularioImpresso = {
    "Nenhum formulário impresso para este resumo", "No printed form for this summary",
    "Ningún formulario impreso para este resumen", "Aucun formulaire imprimé pour ce résumé",
    "Nessun modulo di stampa per questo riepilogo"};
// Reason text for a form that exists but lacks the asked kind; every language entry holds %1 for
// the form and %2 for the kind, so whoever fills it must supply both values.
const TextoIdiomas FormularioSemTipo = {
    "O formulário %1 não imprime resumo do tipo %2", "The form %1 prints no summary of kind %2",
    "El formulario %1 no imprime resúmenes del tipo %2", "Le formulaire %1 n'imprime aucun résumé du type %2",
    "Il modulo %1 non stampa riepiloghi del tipo %2"};

} // namespace RelResumoTexts
