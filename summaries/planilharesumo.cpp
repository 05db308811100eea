/*
 * Writes a period query's summary grid to an xlsx workbook. DadosPlanilhaDaConsulta gathers the
 * query's kind, legend, filter, rows and code-to-name lookups. PlanilhaResumo::grava picks a
 * layout from the kind and legend, then drives an Escritor through header, body and closing label
 * before saving. Each layout becomes a Modelo of widths, headings, cell fields and totals. List
 * layouts write one heading row and then data from row index 10, while group layouts write a
 * heading, rows and a subtotal per group from row index 8. The Escritor adds up the grand totals
 * while the body is written, so cabecalho, corpo and fecho must be called in that order.
 */
#include "summaries/planilharesumo.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/parametros.h"
#include "platform/xlsx/sheetlayout.h"
#include "platform/xlsx/xlsxworkbook.h"
#include "summaries/formularioresumo.h"
#include "summaries/planilharesumotexts.h"

#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>

using namespace PlanilhaResumoTexts;

namespace {

// Colour values passed to setFontColor and setFillColor; Cor::Vermelho and Cor::Azul pick the
// first two, and the group headings are filled with Cinza.
constexpr int Azul = 16711680;
constexpr int Vermelho = 255;
constexpr int Cinza = 12632256;

// Padding spaces; zero or a negative count gives an empty string, so a text already at or past its
// target width gets no padding.
QString brancos(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

// Always fills four slots: the first four entries are trimmed, missing ones are empty and extra
// ones are dropped. For example {"a", " b "} joins to "a b  ", after the word's text.
QString palavras(const QStringList &lista, const TextoIdiomas &palavra, const QString &idioma)
{
    QStringList quatro;
    for (int i = 0; i < 4; ++i)
        quatro << (i < lista.size() ? lista.at(i).trimmed() : QString());
    return TextoNoIdioma(palavra, idioma) + quatro.join(QLatin1Char(' '));
}

// Day/month/year text, as in the title's period.
QString data(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// The kind alone picks the layout, except kinds 10–12 and 13–14, where the legend's words are
// tested in order and the first match wins. For example, kind 11 with a legend holding both an
// account word and a date word gives GruposContaDatas. Kinds not listed, and legends with none of
// the words, give SemCorpo.
LayoutPlanilhaResumo EscolheLayoutPlanilhaResumo(int tipo, const QString &legenda)
{
    const PalavrasLegendaResumo &p = PalavrasLegenda();
    const auto TemAlguma = &LegendaTemAlguma;
    const QStringList &datas = p.datas, &valores = p.valores, &contas = p.contas;
    const QStringList &descricaoOuValores = p.descricaoOuValores, &categorias = p.categorias;

    switch (tipo) {
    case 1: case 2: case 3:
        return LayoutPlanilhaResumo::ListaDatas;
    case 4: case 5: case 15: case 17:
        return LayoutPlanilhaResumo::ListaCodigos;
    case 10: case 11: case 12:
        if (TemAlguma(legenda, contas))
            return LayoutPlanilhaResumo::GruposContaDatas;
        if (TemAlguma(legenda, datas))
            return LayoutPlanilhaResumo::GruposDataContas;
        if (TemAlguma(legenda, valores))
            return LayoutPlanilhaResumo::ListaContaData;
        return LayoutPlanilhaResumo::SemCorpo;
    case 13: case 14:
        if (TemAlguma(legenda, contas))
            return LayoutPlanilhaResumo::GruposContaCategorias;
        if (TemAlguma(legenda, descricaoOuValores))
            return LayoutPlanilhaResumo::ListaContaCategoria;
        if (TemAlguma(legenda, categorias))
            return LayoutPlanilhaResumo::GruposCategoriaContas;
        return LayoutPlanilhaResumo::SemCorpo;
    case 16:
        return LayoutPlanilhaResumo::SaldoPorData;
    case 18:
        return LayoutPlanilhaResumo::BaixadosNaoBaixados;
    default:
        return LayoutPlanilhaResumo::SemCorpo;
    }
}

// Starts with the date basis and the value basis, then adds a note only for a one-sided filter:
// credits only, debits only, posted only or unposted only. Both sides set, or neither, adds
// nothing.
QString LinhaBaseResumo(const ConsultaAtual::Filtro &f, const QString &idioma)
{
    const auto x = [&](const TextoIdiomas &t) { return TextoNoIdioma(t, idioma); };
    QString s = x(f.porDataMovimento ? DataMovimento : DataEfetivacao);
    s += x(f.porValorPrevisto ? ValorPrevisto : ValorRealizado);
    // The notes a language has no text for are left out in it.
    if (f.credito && !f.debito)
        s += Creditos.em(idioma);
    if (f.debito && !f.credito)
        s += Debitos.em(idioma);
    if (f.baixados && !f.naoBaixados)
        s += x(Baixados);
    if (f.naoBaixados && !f.baixados)
        s += x(NaoBaixados);
    // Only when the previous balance is shown, unposted entries are included and they are kept out
    // of that balance.
    if (f.comSaldoAnterior && f.naoBaixados && !f.naoBaixadosNoSaldoAnterior)
        s += NaoConsideraAnterior.em(idioma);
    if (f.naoBaixados && !f.naoBaixadosNoSaldoAtual)
        s += x(NaoConsideraAtual);
    return s;
}

// The padding is measured once, from the account part up to 80 characters, and is then put before
// each later segment. For example, a 30-character account part gives 50 spaces before the period,
// subcategory and category notes.
QString LinhaFaixasResumo(const ConsultaAtual::Filtro &f, const QString &idioma, const QString &nomeConta,
                          const QString &nomeSubCategoria, const QString &nomeCategoria)
{
    const auto x = [&](const TextoIdiomas &t) { return TextoNoIdioma(t, idioma); };
    QString s = x(PalavraConta) + f.contaInicial;
    s += f.contaInicial != f.contaFinal ? x(Ate) + f.contaFinal : QStringLiteral("  ") + nomeConta;
    const QString pad = brancos(80 - int(s.size()));

    // Current period only gives FiltroPeriodoAtual; neither, or only the previous period, gives
    // FiltroSaldoAnterior; both add no note.
    if (f.palavrasNoPeriodoAtual && !f.palavrasNoPeriodoAnterior)
        s += pad + x(FiltroPeriodoAtual);
    else if (!(f.palavrasNoPeriodoAtual && f.palavrasNoPeriodoAnterior))
        s += pad + x(FiltroSaldoAnterior);

    // An empty final code means all subcategories. A single code is named only when it compares
    // above "0" as text, so "0" adds nothing.
    if (f.subCategoriaFinal.isEmpty())
        s += pad + x(TodasSubCategorias);
    else if (f.subCategoriaInicial != f.subCategoriaFinal)
        s += pad + x(PalavraSubCategoria) + f.subCategoriaInicial + x(Ate) + f.subCategoriaFinal;
    else if (f.subCategoriaInicial > QLatin1String("0"))
        s += pad + x(PalavraSubCategoriaUnica) + f.subCategoriaInicial + QLatin1Char(' ') + nomeSubCategoria;

    // Unlike the subcategory, a single category is always written with its name, whatever the
    // code.
    if (f.categoriaFinal.isEmpty())
        s += pad + x(TodasCategorias);
    else if (f.categoriaInicial != f.categoriaFinal)
        s += pad + x(PalavraCategoria) + f.categoriaInicial + x(Ate) + f.categoriaFinal;
    else
        s += pad + x(PalavraCategoria) + f.categoriaInicial + QLatin1Char(' ') + nomeCategoria;
    return s;
}

// Three word groups (containing, or, except), each four words wide, with 60 spaces between groups.
QString LinhaPalavrasResumo(const ConsultaAtual::Filtro &f, const QString &idioma)
{
    const QString sessenta = brancos(60);
    return palavras(f.contendo, Contendo, idioma) + sessenta + palavras(f.ou, Ou, idioma) + sessenta
         + palavras(f.exceto, Exceto, idioma);
}

// InicioLegenda gives a 1-based start, hence the minus one; at most 100 characters are kept.
QString LegendaOrdemResumo(const QString &legenda, const QString &idioma)
{
    return legenda.mid(InicioLegenda(idioma) - 1, 100);
}

// Without dm, the header, logo and the three name lookups stay empty; every caller of a lookup
// checks it first, so names then come out empty.
DadosPlanilhaResumo DadosPlanilhaDaConsulta(const ConsultaAtual &consulta, TdmPrincipal *dm)
{
    DadosPlanilhaResumo d;
    d.idioma = IdiomaAtual;
    d.tipo = consulta.TipoResumo;
    d.legenda = consulta.resumo.legenda;
    d.filtro = consulta.filtroConsultado;
    d.linhas = consulta.resumo.linhas;
    if (!dm)
        return d;
    d.cabecalho = Parametros(dm).cabecalho();
    d.imagemExcel = dm->RecuperaImagemParaExcel();
    // Each code is looked up once per export.
    const auto pesquisa = [](SingleQuery *q, const char *parametro, const char *campo) -> NomePorCodigo {
        // The cache is shared by every copy of the returned function. A code that is not found is
        // cached as an empty name, so it is not queried again either.
        auto cache = std::make_shared<QHash<int, QString>>();
        return [q, parametro, campo, cache](int codigo) {
            const auto achado = cache->constFind(codigo);
            if (achado != cache->constEnd())
                return *achado;
            QString nome;
            if (q) {
                // Closing first lets the new parameter take effect on open; closing again
                // afterwards leaves the query closed between lookups.
                q->close();
                q->setParam(QLatin1String(parametro), codigo);
                if (q->open() && !q->isEmpty())
                    nome = q->value(QLatin1String(campo)).toString().trimmed();
                q->close();
            }
            cache->insert(codigo, nome);
            return nome;
        };
    };
    // The lookups keep dm's raw query pointers, so they must not be called once those queries are
    // gone.
    d.nomeConta = pesquisa(dm->qry_ContaMovimentoPesquisa.get(), "CODCON", "CON_NOME");
    d.nomeSubCategoria = pesquisa(dm->qry_SubCategoriaMovimentoPesquisa.get(), "SUBCAT", "SUB_NOME");
    d.nomeCategoria = pesquisa(dm->qry_CategoriaMovimentoPesquisa.get(), "CODCAT", "CAT_NOME");
    return d;
}

// --- the layouts ---------------------------------------------------------------------------
namespace {

using L = LayoutPlanilhaResumo;

// What a cell of a data row shows.
enum class Campo {
    Periodo,        // DIAMESANO: a date for kinds 1 and 10, else its text; centred
    Conta,          // CONTA
    NomeConta,      // CON_NOME by CONTA
    NomeConta30,    // its first 30 characters
    CodigoGrupo,    // SUBCATEG (kinds 4, 13) or CATEG (5, 14) or CONTA (15, 17)
    Desoco,         // DESOCO
    Debito, Credito, Saldo, SaldoMov, SaldoEfe,
};

// How an amount is coloured and when it is written.
enum class Cor { Vermelho, Azul, Sinal };

// One cell of a data row. With Cor::Sinal the amount is red when negative and blue otherwise.
// alinhaCodigo is read only for Conta and CodigoGrupo cells.
struct Coluna
{
    Campo campo;
    Cor cor = Cor::Sinal;
    bool sempre = false;    // written when zero (else left empty)
    bool negrito = false;
    bool alinhaCodigo = true; // a code in column A right-aligned
};

// A grand total: which sum, its colour.
enum class Soma { Debito, Credito, CreditoMenosDebito, Saldo, SaldoMov, SaldoEfe, MovMenosEfe };
// A grand-total cell; coluna is 0-based, so 2 is column C.
struct Total
{
    int coluna;
    Soma soma;
    Cor cor;
};

// The shape of one layout. Each layout gives one width for every column from A through ultima.
// grupos swaps the single heading row for per-group headings, tracos sets the body's rules and
// largo sets the header's rules.
struct Modelo
{
    int ultima = 1;                 // the last column (B: nothing is merged in the header)
    QList<double> larguras;
    bool grupos = false;
    int tracos = PlanilhaResumo::Tracos;
    bool largo = false;             // 265 dashes in A5 and A8 as well
    // List layouts: the headings row.
    bool fonteArial = true;
    QList<std::pair<int, XlsxAlign>> alinhaCabecalho;
    QList<const TextoIdiomas *> cabecalhos;
    QList<Coluna> colunas;
    QList<Total> totais;
    QList<int> totaisDireita;       // right-aligned cells of the grand totals row
};

// Kinds 1 and 10 are by day, 2 and 11 by month and year, and every other kind by year.
const TextoIdiomas &periodo(int tipo)
{
    switch (tipo) {
    case 1: case 10: return Dia;
    case 2: case 11: return MesAno;
    default: return Ano;
    }
}

// Builds the Modelo for a layout; SemCorpo keeps the defaults, with no widths, headings, columns
// or totals.
Modelo modelo(L layout, int tipo)
{
    const Coluna debito{Campo::Debito, Cor::Vermelho};
    const Coluna credito{Campo::Credito, Cor::Azul};
    const Coluna saldo{Campo::Saldo, Cor::Sinal, true, true};
    // Kinds 4 and 13 head their code columns as subcategories; every other kind uses the category
    // words.
    const bool sub = tipo == 4 || tipo == 13;
    const TextoIdiomas *codigo = sub ? &SubCategoria : &Categoria;
    const TextoIdiomas *descricao = sub ? &DescricaoSubCategoria : &DescricaoCategoria;
    const QList<Total> totaisDC = {{2, Soma::Debito, Cor::Vermelho}, {3, Soma::Credito, Cor::Azul},
                                   {4, Soma::CreditoMenosDebito, Cor::Sinal}};
    Modelo m;
    switch (layout) {
    case L::SemCorpo:
        break;
    case L::ListaDatas:
    case L::GruposContaDatas:
        m.ultima = 3;
        m.larguras = {20, 35, 35, 36};
        m.grupos = layout == L::GruposContaDatas;
        m.alinhaCabecalho = {{0, XlsxAlign::Center}, {1, XlsxAlign::Right}, {2, XlsxAlign::Right},
                             {3, XlsxAlign::Right}};
        m.cabecalhos = {&periodo(tipo), &Debito, &Credito, &Saldo};
        m.colunas = {{Campo::Periodo}, {Campo::Debito, Cor::Vermelho}, {Campo::Credito, Cor::Azul}, saldo};
        m.totais = {{1, Soma::Debito, Cor::Vermelho}, {2, Soma::Credito, Cor::Azul},
                    {3, Soma::CreditoMenosDebito, Cor::Sinal}};
        m.totaisDireita = {1, 2, 3};
        break;
    case L::ListaCodigos:
        m.ultima = 4;
        m.larguras = {20, 55, 16, 16, 17};
        m.alinhaCabecalho = {{0, XlsxAlign::Right}, {2, XlsxAlign::Right}, {3, XlsxAlign::Right},
                             {4, XlsxAlign::Right}};
        m.totaisDireita = {1, 2, 3, 4};
        // Kinds 4 and 5 show a code and its description, kind 15 shows accounts with debit and
        // credit, and kind 17 shows accounts with provisional and realised balances.
        if (tipo == 4 || tipo == 5)
            m.cabecalhos = {codigo, descricao, &Debito, &Credito, &Saldo};
        else if (tipo == 15)
            m.cabecalhos = {&Conta, &DescricaoConta, &Debito, &Credito, &Saldo};
        else
            m.cabecalhos = {&Conta, &DescricaoConta, &SaldoPrevisto, &SaldoRealizado, &Saldo};
        // For kind 17 the last column still reads SALDO, but its grand total is SALDOMOV minus
        // SALDOEFE, not the sum of SALDO.
        if (tipo == 17) {
            m.colunas = {{Campo::CodigoGrupo}, {Campo::Desoco}, {Campo::SaldoMov, Cor::Sinal}, {Campo::SaldoEfe, Cor::Sinal}, saldo};
            m.totais = {{2, Soma::SaldoMov, Cor::Sinal}, {3, Soma::SaldoEfe, Cor::Sinal},
                        {4, Soma::MovMenosEfe, Cor::Sinal}};
        } else {
            m.colunas = {{Campo::CodigoGrupo}, {Campo::Desoco}, debito, credito, saldo};
            m.totais = totaisDC;
        }
        break;
    // There is no heading alignment or row-9 heading here: corpo repeats the headings inside each
    // group.
    case L::GruposDataContas:
    case L::GruposCategoriaContas:
        m.ultima = 4;
        m.larguras = {20, 41, 21, 21, 22};
        m.grupos = true;
        m.cabecalhos = {&Conta, &DescricaoConta, &Debito, &Credito, &Saldo};
        m.colunas = {{Campo::Conta}, {Campo::NomeConta}, debito, credito, saldo};
        m.totais = totaisDC;
        m.totaisDireita = {2, 3, 4};
        break;
    case L::ListaContaData:
        m.ultima = 5;
        m.larguras = {20, 43, 13, 16, 16, 16};
        m.fonteArial = false;
        m.alinhaCabecalho = {{0, XlsxAlign::Right}, {2, XlsxAlign::Center}, {3, XlsxAlign::Right},
                             {4, XlsxAlign::Right}, {5, XlsxAlign::Right}};
        m.cabecalhos = {&Conta, &DescricaoConta, &periodo(tipo), &Debito, &Credito, &Saldo};
        m.colunas = {{Campo::Conta}, {Campo::NomeConta30}, {Campo::Periodo}, debito, credito, saldo};
        m.totais = {{3, Soma::Debito, Cor::Vermelho}, {4, Soma::Credito, Cor::Azul},
                    {5, Soma::CreditoMenosDebito, Cor::Sinal}};
        m.totaisDireita = {3, 4, 5};
        break;
    case L::GruposContaCategorias:
        m.ultima = 4;
        m.larguras = {20, 58, 15, 15, 16};
        m.grupos = true;
        m.cabecalhos = {codigo, descricao, &Debito, &Credito, &Saldo};
        m.colunas = {{Campo::CodigoGrupo}, {Campo::Desoco}, debito, credito, saldo};
        m.totais = totaisDC;
        m.totaisDireita = {2, 3, 4};
        break;
    case L::ListaContaCategoria:
        m.ultima = 6;
        m.larguras = {20, 42, 15, 43, 21, 21, 22};
        m.tracos = PlanilhaResumo::TracosLargos;
        m.largo = true;
        m.alinhaCabecalho = {{0, XlsxAlign::Right}, {2, XlsxAlign::Right}, {4, XlsxAlign::Right},
                             {5, XlsxAlign::Right}, {6, XlsxAlign::Right}};
        m.cabecalhos = {&Conta, &DescricaoConta, codigo, descricao, &Debito, &Credito, &Saldo};
        m.colunas = {{Campo::Conta}, {Campo::NomeConta}, {Campo::CodigoGrupo}, {Campo::Desoco}, debito, credito, saldo};
        m.totais = {{4, Soma::Debito, Cor::Vermelho}, {5, Soma::Credito, Cor::Azul},
                    {6, Soma::CreditoMenosDebito, Cor::Sinal}};
        m.totaisDireita = {2, 4, 5, 6};
        break;
    case L::SaldoPorData:
        m.ultima = 3;
        m.larguras = {20, 60, 22, 22};
        m.alinhaCabecalho = {{0, XlsxAlign::Right}, {2, XlsxAlign::Right}, {3, XlsxAlign::Right}};
        m.cabecalhos = {&Conta, &DescricaoConta, &SaldoDataMovimento, &SaldoDataEfetivacao};
        // Both balances are bold and written even when zero.
        m.colunas = {{Campo::Conta}, {Campo::Desoco}, {Campo::SaldoMov, Cor::Sinal, true, true}, {Campo::SaldoEfe, Cor::Sinal, true, true}};
        m.totais = {{2, Soma::SaldoMov, Cor::Sinal}, {3, Soma::SaldoEfe, Cor::Sinal}};
        m.totaisDireita = {1, 2, 3};
        break;
    case L::BaixadosNaoBaixados:
        m.ultima = 5;
        m.larguras = {20, 31, 21, 21, 21, 21};
        m.tracos = PlanilhaResumo::TracosLargos;
        m.largo = true;
        m.alinhaCabecalho = {{0, XlsxAlign::Right}, {2, XlsxAlign::Right}, {3, XlsxAlign::Right},
                             {4, XlsxAlign::Right}, {5, XlsxAlign::Right}};
        m.cabecalhos = {&Conta, &DescricaoConta, &DebitoBaixado, &DebitoNaoBaixado, &CreditoBaixado,
                        &CreditoNaoBaixado};
        // The fields are reused as positioned: C takes SALDO in red, D takes DEBITO, E takes
        // SALDOMOV in blue and F takes CREDITO, under the posted and unposted debit and credit
        // headings. The account code is not right-aligned, and every amount is written even when
        // zero.
        m.colunas = {{Campo::Conta, Cor::Sinal, false, false, false}, {Campo::NomeConta}, {Campo::Saldo, Cor::Vermelho, true},
                     {Campo::Debito, Cor::Vermelho, true}, {Campo::SaldoMov, Cor::Azul, true}, {Campo::Credito, Cor::Azul, true}};
        m.totais = {{2, Soma::Saldo, Cor::Vermelho}, {3, Soma::Debito, Cor::Vermelho},
                    {4, Soma::SaldoMov, Cor::Azul}, {5, Soma::Credito, Cor::Azul}};
        m.totaisDireita = {2, 3, 4, 5};
        break;
    }
    return m;
}

// Running sums over summary rows; an empty optional counts as zero.
struct Somas
{
    Money debito, credito, saldo, saldoMov, saldoEfe;

    void soma(const LinhaResumo &l)
    {
        const auto v = [](const std::optional<Money> &m) { return m.value_or(Money()); };
        debito += v(l.DEBITO);
        credito += v(l.CREDITO);
        saldo += v(l.SALDO);
        saldoMov += v(l.SALDOMOV);
        saldoEfe += v(l.SALDOEFE);
    }
    // Derived sums are taken at read time. For example, credit 150.00 and debit 40.00 give
    // CreditoMenosDebito 110.00.
    Money valor(Soma s) const
    {
        switch (s) {
        case Soma::Debito: return debito;
        case Soma::Credito: return credito;
        case Soma::CreditoMenosDebito: return credito - debito;
        case Soma::Saldo: return saldo;
        case Soma::SaldoMov: return saldoMov;
        case Soma::SaldoEfe: return saldoEfe;
        case Soma::MovMenosEfe: return saldoMov - saldoEfe;
        }
        // Reached only for a value outside the enum.
        return Money();
    }
};

// Writes one workbook for d in the given layout. It keeps references to d and livro, so both must
// outlive it.
class Escritor
{
public:
    // m, livro and folha are declared before quadro, so they are already built when quadro is made
    // from them; reordering the members would break that.
    Escritor(const DadosPlanilhaResumo &d, XlsxWorkbook &livro, L layout)
        : d(d), layout(layout), m(modelo(layout, d.tipo)), livro(livro), folha(livro.sheet()),
          quadro(livro, folha, m.ultima)
    {
    }

    void logo(const QString &arquivo) { quadro.placeLogo(arquivo); }
    void cabecalho(const QString &titulo);
    void corpo(const std::function<void(int)> &avanca);
    void fecho();

private:
    QString x(const TextoIdiomas &t) const { return TextoNoIdioma(t, d.idioma); }
    QString nomeConta(int conta) const { return d.nomeConta ? d.nomeConta(conta) : QString(); }
    // The code a row is shown or grouped by: subcategory for kinds 4 and 13, category for 5 and
    // 14, and account for the rest.
    int codigoGrupo(const LinhaResumo &l) const
    {
        switch (d.tipo) {
        case 4: case 13: return l.SUBCATEG;
        case 5: case 14: return l.CATEG;
        default: return l.CONTA;
        }
    }
    void valor(int linha, int coluna, Money v, Cor cor, bool escreve, bool negrito);
    void linhaDados(int linha, const LinhaResumo &l);
    void totais(int linha);
    QString chave(const LinhaResumo &l) const;
    QString cabecalhoGrupo(const LinhaResumo &l) const;
    const TextoIdiomas &rotuloTotalGrupo() const;

    const DadosPlanilhaResumo &d;
    const L layout;
    const Modelo m;
    XlsxWorkbook &livro;
    XlsxSheet &folha;
    SheetLayout quadro;
    int linha = 0;          // the current row, from 0
    Somas geral;
};

// writeHeader fills the rows above index 4. Rows 4–7 hold a rule, the ranges line, the words line
// and a rule. List layouts then add headings at row index 8 and a rule at 9, and corpo starts its
// data at 10.
void Escritor::cabecalho(const QString &tituloLinha)
{
    SheetHeaderStyle estilo;
    estilo.mergeLogoCells = layout == L::ListaDatas;
    estilo.orderFont = false;
    quadro.writeHeader({d.cabecalho, tituloLinha, LinhaBaseResumo(d.filtro, d.idioma),
                        LegendaOrdemResumo(d.legenda, d.idioma)},
                       estilo);
    const int tracos = m.largo ? PlanilhaResumo::TracosLargos : PlanilhaResumo::Tracos;
    const bool semCorpo = layout == L::SemCorpo;
    // A name is looked up only for a one-code range that parses as an integer. For example, "12"
    // to "12" gives the name of 12, while "12" to "15" gives nothing.
    const auto nome = [&](const NomePorCodigo &n, const QString &inicial, const QString &final) {
        bool ok = false;
        const int codigo = inicial.trimmed().toInt(&ok);
        return n && ok && inicial == final ? n(codigo) : QString();
    };
    const ConsultaAtual::Filtro &f = d.filtro;
    const QStringList linhas = {
        SheetLayout::dashes(tracos),
        LinhaFaixasResumo(f, d.idioma, nome(d.nomeConta, f.contaInicial, f.contaFinal),
                          nome(d.nomeSubCategoria, f.subCategoriaInicial, f.subCategoriaFinal),
                          nome(d.nomeCategoria, f.categoriaInicial, f.categoriaFinal)),
        LinhaPalavrasResumo(f, d.idioma), SheetLayout::dashes(tracos)};
    if (semCorpo) {
        // Without a layout nothing is merged, no width set and nothing
        // names the workbook.
        for (int i = 0; i < linhas.size(); ++i)
            folha.writeText(XlsxRange(4 + i, 0), linhas[i]);
        livro.setTitle(QString());
        return;
    }
    quadro.writeLines(4, linhas);
    quadro.setColumnWidths(m.larguras);
    // The workbook gets a title only when the kind has a legend text.
    if (const TextoIdiomas *legenda = Legenda(d.tipo))
        livro.setTitle(x(*legenda));
    // Group layouts stop here, because their headings are written per group by corpo.
    if (m.grupos)
        return;
    // Row index 8, from A to the layout's last column; ListaContaData keeps its font and is only
    // made bold.
    const XlsxRange linha9(8, 0, 8, m.ultima);
    if (m.fonteArial)
        folha.setFont(linha9, SheetLayout::fontName(), 10, true);
    else
        folha.setBold(linha9);
    for (const auto &[coluna, alinha] : m.alinhaCabecalho)
        folha.setHorizontalAlignment(XlsxRange(8, coluna), alinha);
    for (int c = 0; c < m.cabecalhos.size(); ++c)
        folha.writeText(XlsxRange(8, c), x(*m.cabecalhos[c]));
    quadro.writeDashes(9, m.tracos);
}

// Every cell is right-aligned, coloured and made bold as asked, even when no amount is written, so
// empty zero cells still carry the format. With Sinal, -5.00 turns red and 0.00 turns blue.
void Escritor::valor(int r, int c, Money v, Cor cor, bool escreve, bool negrito)
{
    const XlsxRange celula(r, c);
    folha.setHorizontalAlignment(celula, XlsxAlign::Right);
    folha.setFontColor(celula, cor == Cor::Vermelho ? Vermelho : cor == Cor::Azul ? Azul : v.cents() < 0 ? Vermelho : Azul);
    if (negrito)
        folha.setBold(celula);
    if (escreve)
        folha.writeMoney(celula, v.cents());
}

// Writes one cell for each Modelo column, starting at column A.
void Escritor::linhaDados(int r, const LinhaResumo &l)
{
    for (int c = 0; c < m.colunas.size(); ++c) {
        const Coluna &col = m.colunas[c];
        const XlsxRange celula(r, c);
        switch (col.campo) {
        case Campo::Periodo: {
            folha.setHorizontalAlignment(celula, XlsxAlign::Center);
            // Only kinds 1 and 10 try a real date; any other kind, or text that does not parse, is
            // written as text.
            const QDate dia = d.tipo == 1 || d.tipo == 10 ? QDate::fromString(l.DIAMESANO, QStringLiteral("dd/MM/yyyy"))
                                                          : QDate();
            if (dia.isValid())
                folha.writeDate(celula, dia);
            else
                folha.writeText(celula, l.DIAMESANO);
            break;
        }
        case Campo::Conta:
        case Campo::CodigoGrupo:
            if (col.alinhaCodigo)
                folha.setHorizontalAlignment(celula, XlsxAlign::Right);
            folha.writeInteger(celula, col.campo == Campo::Conta ? l.CONTA : codigoGrupo(l));
            break;
        case Campo::NomeConta:
            folha.writeText(celula, nomeConta(l.CONTA));
            break;
        case Campo::NomeConta30:
            folha.writeText(celula, nomeConta(l.CONTA).left(30));
            break;
        case Campo::Desoco:
            folha.writeText(celula, l.DESOCO);
            break;
        // Amount fields: the pointer picks the row's optional, and anything not listed reads
        // SALDOEFE.
        default: {
            const std::optional<Money> *v = nullptr;
            switch (col.campo) {
            case Campo::Debito: v = &l.DEBITO; break;
            case Campo::Credito: v = &l.CREDITO; break;
            case Campo::Saldo: v = &l.SALDO; break;
            case Campo::SaldoMov: v = &l.SALDOMOV; break;
            default: v = &l.SALDOEFE; break;
            }
            const Money quantia = v->value_or(Money());
            // Written when the column is marked sempre or the amount is non-zero.
            valor(r, c, quantia, col.cor, col.sempre || !quantia.isZero(), col.negrito);
            break;
        }
        }
    }
}

// Rows are grouped only with their neighbours, so a key that comes back later starts a new group.
// Account-based group layouts key on CONTA.
QString Escritor::chave(const LinhaResumo &l) const
{
    switch (layout) {
    case L::GruposDataContas: return l.DIAMESANO;
    case L::GruposCategoriaContas: return QString::number(codigoGrupo(l));
    default: return QString::number(l.CONTA);
    }
}

// The group's heading text, written across the merged first row of the group.
QString Escritor::cabecalhoGrupo(const LinhaResumo &l) const
{
    switch (layout) {
    case L::GruposDataContas: {
        const TextoIdiomas &palavra = d.tipo == 10 ? GrupoDia : d.tipo == 11 ? GrupoMesAno : GrupoAno;
        return x(palavra) + l.DIAMESANO;
    }
    case L::GruposCategoriaContas: {
        const bool sub = d.tipo == 13;
        const NomePorCodigo &nome = sub ? d.nomeSubCategoria : d.nomeCategoria;
        const int codigo = codigoGrupo(l);
        return x(sub ? GrupoSubCategoria : GrupoCategoria) + QString::number(codigo) + QStringLiteral("   ")
             + (nome ? nome(codigo) : QString());
    }
    default:
        return x(GrupoConta) + QString::number(l.CONTA) + QStringLiteral("  ") + nomeConta(l.CONTA);
    }
}

const TextoIdiomas &Escritor::rotuloTotalGrupo() const
{
    switch (layout) {
    case L::GruposDataContas: return d.tipo == 10 ? TotalDia : d.tipo == 11 ? TotalMesAno : TotalAno;
    case L::GruposCategoriaContas: return d.tipo == 13 ? TotalSubCategoria : TotalCategoria;
    default: return TotalConta;
    }
}

// Grand totals are always written and always bold, from the sums built up during corpo.
void Escritor::totais(int r)
{
    for (const Total &t : m.totais)
        valor(r, t.coluna, geral.valor(t.soma), t.cor, true, true);
    for (int c : m.totaisDireita)
        folha.setHorizontalAlignment(XlsxRange(r, c), XlsxAlign::Right);
}

// avanca receives the 1-based count of rows done. With an empty row list, only the rule and zero
// totals are written: at index 10 and 11 for lists, and at 8 and 9 for groups.
void Escritor::corpo(const std::function<void(int)> &avanca)
{
    if (layout == L::SemCorpo)
        return;
    const QList<LinhaResumo> &linhas = d.linhas;
    int feitos = 0;
    if (!m.grupos) {
        linha = 10;
        for (const LinhaResumo &l : linhas) {
            avanca(++feitos);
            geral.soma(l);
            linhaDados(linha, l);
            ++linha;
        }
    } else {
        // cabecalho wrote nothing at rows 8–9 for group layouts, so the first group starts there.
        linha = 8;
        // The account groups of dates have their amounts from B on.
        const bool datas = layout == L::GruposContaDatas;
        const int primeiroValor = datas ? 1 : 2;
        Somas grupo;
        QString chaveGrupo;
        for (int i = 0; i < linhas.size(); ++i) {
            const LinhaResumo &l = linhas.at(i);
            // An empty key marks a group start. A rule separates each group from the one before,
            // then two grey rows hold the merged heading and the column headings.
            if (chaveGrupo.isEmpty()) {
                grupo = Somas();
                if (linha != 8)
                    quadro.writeDashes(linha++, m.tracos);
                folha.setFillColor(XlsxRange(linha, 0, linha + 1, m.ultima), Cinza);
                folha.merge(XlsxRange(linha, 0, linha, m.ultima));
                folha.setHorizontalAlignment(XlsxRange(linha + 1, 0), datas ? XlsxAlign::Center : XlsxAlign::Right);
                folha.setHorizontalAlignment(XlsxRange(linha + 1, primeiroValor, linha + 1, m.ultima),
                                             XlsxAlign::Right);
                folha.writeText(XlsxRange(linha, 0), cabecalhoGrupo(l));
                ++linha;
                for (int c = 0; c < m.cabecalhos.size(); ++c)
                    folha.writeText(XlsxRange(linha, c), x(*m.cabecalhos[c]));
                ++linha;
                quadro.writeDashes(linha++, m.tracos);
            }
            // The key is set after the start check, so the next row compares against this group.
            chaveGrupo = chave(l);
            grupo.soma(l);
            geral.soma(l);
            linhaDados(linha, l);
            ++linha;
            avanca(++feitos);
            // A group closes on the last row or when the next key differs. Its subtotal row always
            // holds debit, credit and credit minus debit: in B–D for account groups of dates, and
            // in C–E otherwise.
            if (i + 1 == linhas.size() || chave(linhas.at(i + 1)) != chaveGrupo) {
                chaveGrupo.clear();
                folha.writeText(XlsxRange(linha, 0), x(rotuloTotalGrupo()));
                folha.setHorizontalAlignment(XlsxRange(linha, primeiroValor, linha, datas ? 3 : 6), XlsxAlign::Right);
                valor(linha, primeiroValor, grupo.debito, Cor::Vermelho, true, true);
                valor(linha, primeiroValor + 1, grupo.credito, Cor::Azul, true, true);
                valor(linha, primeiroValor + 2, grupo.credito - grupo.debito, Cor::Sinal, true, true);
                ++linha;
            }
        }
    }
    // The rule under the body; the grand totals below it.
    quadro.writeDashes(linha, m.tracos);
    // After this call, linha is the rule's row, which fecho relies on.
    totais(linha + 1);
}

// Puts the totals label in column A of the grand-totals row, one below linha.
void Escritor::fecho()
{
    folha.writeText(XlsxRange(linha + 1, 0), x(Totais));
}

} // namespace

// Returns false with m_erro set when saving fails; progresso, if set, gets the gauge calls.
bool PlanilhaResumo::grava(const QString &arquivo)
{
    m_erro.clear();
    const DadosPlanilhaResumo &d = m_dados;
    const int total = int(d.linhas.size());
    // The gauge is hidden however the export ends.
    struct Medidor
    {
        // Holds progresso by reference and only reports through it in the destructor, which runs
        // on every return.
        const std::function<void(int, int, bool)> &p;
        int total;
        int feitos = 0;
        ~Medidor()
        {
            if (p)
                p(feitos, total, false);
        }
    } medidor{progresso, total};
    // The gauge is shown at zero of the row count before any work.
    if (progresso)
        progresso(0, total, true);

    const LayoutPlanilhaResumo layout = EscolheLayoutPlanilhaResumo(d.tipo, d.legenda);
    XlsxWorkbook livro;
    Escritor escritor(d, livro, layout);
    // A logo that cannot be read only leaves the picture out.
    if (!d.imagemExcel.isEmpty() && !QImage(d.imagemExcel).isNull())
        escritor.logo(d.imagemExcel);
    QString titulo;
    // A title is built only when the kind has a prefix and the layout has a body. The flag tells
    // PrefixoTitulo whether the layout groups accounts and dates; otherwise the header gets an
    // empty title line.
    if (const TextoIdiomas *prefixo =
            PrefixoTitulo(d.tipo, layout == L::GruposContaDatas || layout == L::GruposDataContas);
        prefixo && layout != L::SemCorpo)
        titulo = TextoNoIdioma(*prefixo, d.idioma) + data(d.filtro.dataInicial)
               + TextoNoIdioma(SeparadorDatas, d.idioma) + data(d.filtro.dataFinal);
    escritor.cabecalho(titulo);
    // The count is also stored in medidor, so the final gauge call reports the rows actually done.
    escritor.corpo([&](int feitos) {
        medidor.feitos = feitos;
        if (progresso)
            progresso(feitos, total, true);
    });
    escritor.fecho();
    // On failure the workbook's message is kept for the caller, and the gauge is still closed by
    // medidor.
    if (!livro.save(arquivo)) {
        m_erro = livro.errorString();
        return false;
    }
    return true;
}
