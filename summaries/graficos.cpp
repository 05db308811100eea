/*
 * Turns a query's rows into the points, series titles and page sizes of one of eighteen numbered
 * chart kinds, and holds the small maps from a kind number to its chart, sort order and printing.
 * EntradaDaConsulta gathers what drawing needs from the query: period counts, total texts, flags
 * and a title suffix built by SufixoTituloGrafico. DesenhaGrafico then either refuses the kind or
 * sorts the rows by the kind's order and hands them to one builder in the anonymous namespace. The
 * builders append points through Desenho, which also moves the progress gauge. The period builders
 * share QuebraPorPeriodo, a control break that needs the rows of one period to sit together.
 */
#include "summaries/graficos.h"

#include "summaries/graficostexts.h"

#include <QStringList>

// Of these globals only OrdemDadosGrafico is written in this file, by DesenhaGrafico.
QString TipoGrafico;
QString OrdemDadosGrafico;
QString TextoTituloGrafico;
QString QuantidadeMesesPeriodo;
QString QuantidadeAnosPeriodo;
QString TextoMostraOpcoes;
QString TextoOcultaOpcoes;
QString TextoPagina;

using namespace GraficosTexts;

// --- the period ----------------------------------------------------------------

QuantidadesPeriodo ContaPeriodo(const QDate &inicial, const QDate &final)
{
    // With an invalid date the counts keep QuantidadesPeriodo's defaults.
    QuantidadesPeriodo q;
    if (!inicial.isValid() || !final.isValid())
        return q;
    // Months are counted inclusively and days are ignored: from month 11 of one year to month 2 of
    // the next gives 1*12 + (2 - 11) + 1 = 4 months and 2 years. An end before the start still
    // gives at least 1.
    q.meses = std::max(1, (final.year() - inicial.year()) * 12 + (final.month() - inicial.month()) + 1);
    q.anos = std::max(1, final.year() - inicial.year() + 1);
    return q;
}

QString SufixoTituloGrafico(const ConsultaAtual::Filtro &f, const QString &idioma)
{
    // Every fixed piece of text comes from PartesTitulo in the asked language, so the suffix is
    // those parts and the filter's values joined in the order below.
    const auto parte = [&idioma](ParteTitulo p) { return TextoNoIdioma(PartesTitulo[p], idioma); };
    const auto data = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    QString s;
    s += parte(f.porValorPrevisto ? Previsto : Realizado);
    s += parte(f.porDataMovimento ? DataMovimento : DataEfetivacao);
    s += data(f.dataInicial) + parte(SeparadorPeriodo) + data(f.dataFinal);
    // A credit or debit part appears only when exactly one of the two is chosen; both or neither
    // add nothing.
    if (f.credito != f.debito)
        s += parte(f.credito ? SoCredito : SoDebito);
    s += parte(Conta) + f.contaInicial;
    // The end of a range is shown only when it differs from its start, and the same rule holds for
    // subcategories below.
    if (f.contaInicial != f.contaFinal)
        s += parte(SeparadorFaixa) + f.contaFinal;
    // An empty initial subcategory or category leaves its whole part out, whatever the final one
    // holds.
    if (!f.subCategoriaInicial.isEmpty()) {
        s += parte(Subcategoria) + f.subCategoriaInicial;
        if (f.subCategoriaInicial != f.subCategoriaFinal)
            s += parte(SeparadorFaixa) + f.subCategoriaFinal;
    }
    if (!f.categoriaInicial.isEmpty()) {
        if (f.categoriaInicial == f.categoriaFinal)
            s += parte(CategoriaUnica) + f.categoriaInicial;
        else
            s += parte(CategoriaFaixa) + f.categoriaInicial + parte(SeparadorCategoria) + f.categoriaFinal;
    }
    // Each word list adds its label once, then each non-empty word with a leading space; a list of
    // only empty words adds nothing.
    const auto palavras = [&](const QStringList &lista, ParteTitulo rotulo) {
        QString ps;
        for (const QString &p : lista)
            if (!p.isEmpty())
                ps += QLatin1Char(' ') + p;
        if (!ps.isEmpty())
            s += parte(rotulo) + ps;
    };
    palavras(f.contendo, Contendo);
    palavras(f.ou, Ou);
    palavras(f.exceto, Exceto);
    return s;
}

// --- the charts ----------------------------------------------------------------

QString NomeGrafico(Grafico grafico)
{
    // Nenhum falls through to an empty name.
    switch (grafico) {
    case Grafico::ComparativoDebitoXCreditoPizza: return QStringLiteral("cht_ComparativoDebitoXCreditoPizza");
    case Grafico::SaldoLinha: return QStringLiteral("cht_SaldoLinha");
    case Grafico::CategoriasBarras: return QStringLiteral("cht_CategoriasBarras");
    case Grafico::PrevistoRealizadoBarras: return QStringLiteral("cht_PrevistoRealizadoBarras");
    case Grafico::DebitoXCreditoMensalAnualBarras: return QStringLiteral("cht_DebitoXCreditoMensalAnualBarras");
    case Grafico::CategoriaMensalAnualBarras: return QStringLiteral("cht_CategoriaMensalAnualBarras");
    case Grafico::Nenhum: break;
    }
    return QString();
}

Grafico GraficoDoTipo(int tipo)
{
    // Kinds 1 to 18 each map to one chart; any other number gives Nenhum.
    switch (tipo) {
    case 1: return Grafico::ComparativoDebitoXCreditoPizza;
    case 2: case 8: case 14: return Grafico::SaldoLinha;
    case 5: case 6: return Grafico::CategoriasBarras;
    case 4: case 10: case 16: return Grafico::PrevistoRealizadoBarras;
    case 7: case 13: return Grafico::DebitoXCreditoMensalAnualBarras;
    case 3: case 9: case 11: case 12: case 15: case 17: case 18: return Grafico::CategoriaMensalAnualBarras;
    default: return Grafico::Nenhum;
    }
}

Grafico GraficoDasPaginas(int tipo)
{
    const Grafico g = GraficoDoTipo(tipo);
    // For paging, the pie and the code bars count as Nenhum.
    return g == Grafico::ComparativoDebitoXCreditoPizza || g == Grafico::CategoriasBarras ? Grafico::Nenhum : g;
}

Grafico GraficoImpresso(int tipo)
{
    return GraficoDoTipo(tipo);
}

bool ImprimeComPagina(int tipo)
{
    // Only the line, the category bars and the debit-versus-credit bars print with a page; the
    // previsto/realizado bars do not.
    const Grafico g = GraficoDoTipo(tipo);
    return g == Grafico::SaldoLinha || g == Grafico::CategoriaMensalAnualBarras ||
           g == Grafico::DebitoXCreditoMensalAnualBarras;
}

DadosGrafico::Ordem OrdemDoTipo(int tipo)
{
    // Kinds 5, 11 and 17 sort by subcategory, kinds 6, 12 and 18 by category, and every other kind
    // by date.
    switch (tipo) {
    case 5: case 11: case 17: return DadosGrafico::Ordem::Subcategoria;
    case 6: case 12: case 18: return DadosGrafico::Ordem::Categoria;
    default: return DadosGrafico::Ordem::Data;
    }
}

EntradaGraficos EntradaDaConsulta(const ConsultaAtual &consulta, const QString &idioma)
{
    const ConsultaAtual::Filtro &f = consulta.filtroConsultado;
    EntradaGraficos e;
    // The period counts come from the filter's own dates, not from the rows.
    e.quantidades = ContaPeriodo(f.dataInicial, f.dataFinal);
    e.textoSaldoAnterior = consulta.TextoSaldoAnterior;
    e.textoTotalCreditos = consulta.TextoTotalCreditos;
    e.textoTotalDebitos = consulta.TextoTotalDebitos;
    e.dataInicial = f.dataInicial;
    e.porDataMovimento = f.porDataMovimento;
    e.variasSubcategorias = consulta.VariasSubcategorias;
    e.variasCategorias = consulta.VariasCategorias;
    e.sufixoTitulo = SufixoTituloGrafico(f, idioma);
    e.idioma = idioma;
    return e;
}

namespace {

const QString Series1 = QStringLiteral("Series1");
const QString Series3 = QStringLiteral("Series3");
const QString Series4 = QStringLiteral("Series4");
const QString Series6 = QStringLiteral("Series6");
const QString Series7 = QStringLiteral("Series7");
const QString Series8 = QStringLiteral("Series8");
const QString Series9 = QStringLiteral("Series9");
const QString Series10 = QStringLiteral("Series10");
const QString Series11 = QStringLiteral("Series11");
const QString Series12 = QStringLiteral("Series12");

// A number text of the listing ("1234,56", "-12,00"); 0 when unreadable.
Money valorTexto(const QString &texto)
{
    // An unreadable text gives a default Money instead of failing.
    return Money::parse(texto).value_or(Money());
}

QString textoData(qint32 dia)
{
    // Rows carry their dates as Julian day numbers.
    return QDate::fromJulianDay(dia).toString(QStringLiteral("dd/MM/yyyy"));
}

// A period key: year and month (monthly) or the year, with its label.
struct Periodos
{
    bool anual;
    bool porDataMovimento;
    // The cache is mutable so chave can stay const; rows of the same day in a row skip the QDate
    // conversion.
    mutable qint32 ultimoDia = -1;
    mutable int ultimaChave = 0;

    int chave(const LinhaGrafico &l) const
    {
        const qint32 d = l.data(porDataMovimento);
        if (d != ultimoDia) {
            int a, m, dd;
            QDate::fromJulianDay(d).getDate(&a, &m, &dd);
            ultimoDia = d;
            // Monthly keys are year*100 + month, so they order like the dates and differ across
            // years; annual keys are the year alone.
            ultimaChave = anual ? a : a * 100 + m;
        }
        return ultimaChave;
    }
    QString rotulo(int chave) const
    {
        // A monthly key splits back into month (key % 100, no leading zero) and year (key / 100),
        // so month 3 of year a reads "3/a".
        return anual ? QString::number(chave) : QStringLiteral("%1/%2").arg(chave % 100).arg(chave / 100);
    }
};

struct Desenho
{
    // g is a reference, so every copy of Desenho the builders get by value appends to the same
    // chart.
    GraficoDesenhado &g;
    const ProgressoGrafico &progresso;
    int total = 0;
    // DesenhaGrafico sets passo to max(1, n / 100): with 250 rows the gauge moves every 2 rows,
    // 125 times, and below 200 rows it moves on every row.
    int passo = 1;
    void ponto(const QString &serie, const QString &rotulo, Money valor, const QColor &cor)
    {
        g.pontos.append({serie, rotulo, valor, cor});
    }
    // After row i of the walk: the gauge moves about a hundred times.
    void avanca(int i) const
    {
        if (progresso && (i + 1) % passo == 0)
            progresso(i + 1, total);
    }
};

// The control break over periods: each row goes into its period's sums
// (acumula), and each period closes with its label (fecha), in the copy's
// order; a period is the rows of one key in a run.
template <typename Acumula, typename Fecha>
void QuebraPorPeriodo(const Desenho &desenho, const DadosGrafico &d, const Periodos &p, Acumula acumula, Fecha fecha)
{
    // No rows means no periods, so the break adds no points.
    const int n = d.quantidade();
    if (n == 0)
        return;
    int grupo = p.chave(d.linha(0));
    for (int i = 0; i < n; ++i) {
        desenho.avanca(i);
        acumula(d.linha(i));
        const bool fim = i + 1 >= n;
        // At the last row the key is read from that row only to avoid reading past the end; the
        // group closes anyway because fim is true.
        const int proxima = p.chave(d.linha(fim ? i : i + 1));
        if (proxima == grupo && !fim)
            continue;
        // A group closes when the next key differs, so keys A, A, B close A after the second row
        // and B after the third. A key whose rows are not adjacent closes twice and gives two
        // points.
        fecha(p.rotulo(grupo));
        grupo = proxima;
    }
}

int paginaSe(int quantidade, int limite, int tamanho)
{
    // A count above the limit pages at tamanho points per page: 13 months with limit 12 give pages
    // of 12, while 12 months give 0, all on one page.
    return quantidade > limite ? tamanho : 0;
}

const QColor &porSinal(Money v, bool zeroAzul)
{
    // zeroAzul decides whether a zero value is drawn blue or red.
    return (zeroAzul ? v >= Money() : v > Money()) ? CoresGrafico::Azul : CoresGrafico::Vermelho;
}

void pizza(Desenho d, const EntradaGraficos &e)
{
    // The two totals come from the query's texts, and an unreadable one draws as zero.
    d.ponto(Series1, TextoNoIdioma(Creditos, e.idioma), valorTexto(e.textoTotalCreditos), CoresGrafico::Azul);
    d.ponto(Series1, TextoNoIdioma(Debitos, e.idioma), valorTexto(e.textoTotalDebitos), CoresGrafico::Vermelho);
}

void saldoGeral(Desenho d, const DadosGrafico &dados, const EntradaGraficos &e, bool barras)
{
    const QString serie = barras ? Series8 : Series3;
    const auto cor = [barras](Money v) { return barras ? porSinal(v, true) : CoresGrafico::Azul; };
    const Money anterior = valorTexto(e.textoSaldoAnterior);
    // Without rows the first point takes the period's first date.
    const QString primeiro = dados.vazio() ? e.dataInicial.toString(QStringLiteral("dd/MM/yyyy"))
                                           : textoData(dados.linha(0).data(e.porDataMovimento));
    // The previous balance is the first point; with rows, the second is the last row's running
    // balance at its date, so this chart has at most two points.
    d.ponto(serie, primeiro, anterior, cor(anterior));
    if (!dados.vazio()) {
        const LinhaGrafico &ultima = dados.linha(dados.quantidade() - 1);
        d.ponto(serie, textoData(ultima.data(e.porDataMovimento)), ultima.saldo, cor(ultima.saldo));
    }
    // With marks on the first point and every n-th one after it, n set to the month count marks
    // the second point only for a one-month period.
    if (!barras)
        d.g.marcasCada = e.quantidades.meses;
}

void saldoPeriodos(Desenho d, const DadosGrafico &dados, const EntradaGraficos &e, bool anual, bool barras)
{
    const int quantidade = anual ? e.quantidades.anos : e.quantidades.meses;
    d.g.pontosPorPagina.append({Grafico::CategoriaMensalAnualBarras, paginaSe(quantidade, 12, 12)});
    Money saldo = valorTexto(e.textoSaldoAnterior);
    if (!barras) {
        // The line opens with the balance before the start. Its label is the year of the day
        // before the start, or RotuloSaldoAnterior's text when the first row falls in that same
        // year.
        const int anoAnterior = e.dataInicial.addDays(-1).year();
        const bool mesmoAno =
            !dados.vazio() && QDate::fromJulianDay(dados.linha(0).data(e.porDataMovimento)).year() == anoAnterior;
        d.ponto(Series3, mesmoAno ? TextoNoIdioma(RotuloSaldoAnterior, e.idioma) : QString::number(anoAnterior), saldo,
                CoresGrafico::Azul);
        // Marks go on every point for annual lines or under 10 months, otherwise on every fifth.
        d.g.marcasCada = anual || e.quantidades.meses < 10 ? 1 : 5;
    }
    // Every row overwrites saldo, so each period shows the running balance of its last row; bars
    // draw a zero balance blue.
    QuebraPorPeriodo(
        d, dados, Periodos{anual, e.porDataMovimento}, [&saldo](const LinhaGrafico &l) { saldo = l.saldo; },
        [&](const QString &rotulo) {
            if (barras)
                d.ponto(Series8, rotulo, saldo, porSinal(saldo, true));
            else
                d.ponto(Series3, rotulo, saldo, CoresGrafico::Azul);
        });
}

struct SomasPrevistoRealizado
{
    Money debPrevisto, debRealizado, credPrevisto, credRealizado;
    void soma(const LinhaGrafico &l)
    {
        // Only 'D' counts as a debit; any other debcre value goes into the credit sums.
        if (l.debcre == u'D') {
            debPrevisto += l.valpre;
            debRealizado += l.valrea;
        } else {
            credPrevisto += l.valpre;
            credRealizado += l.valrea;
        }
    }
};

void titulosPrevistoRealizado(GraficoDesenhado &g, int tipo, const QString &idioma)
{
    // Which languages each kind gives the four series' titles to.
    const QString idiomas = tipo == 16 ? QStringLiteral("IEFT") : tipo == 4 ? QStringLiteral("IFT")
                                                                            : QStringLiteral("IT");
    // Titles are appended only when the language is a single character among those listed for the
    // kind; otherwise this adds no titles.
    if (idioma.size() != 1 || !idiomas.contains(idioma))
        return;
    const QString series[4] = {Series9, Series10, Series11, Series12};
    for (int k = 0; k < 4; ++k)
        g.titulosSeries.append({series[k], TextoNoIdioma(TitulosPrevistoRealizado[k], idioma)});
}

void previstoRealizado(Desenho d, const DadosGrafico &dados, const EntradaGraficos &e, int tipo)
{
    // Kind 4 sums all rows into one place without pages, and only the Series9 point carries a
    // label.
    if (tipo == 4) {
        d.g.pontosPorPagina.append({Grafico::PrevistoRealizadoBarras, 0});
        SomasPrevistoRealizado s;
        for (int i = 0; i < dados.quantidade(); ++i) {
            d.avanca(i);
            s.soma(dados.linha(i));
        }
        d.ponto(Series10, QString(), s.debRealizado, CoresGrafico::Automatica2);
        d.ponto(Series11, QString(), s.credPrevisto, CoresGrafico::AzulClaro);
        d.ponto(Series12, QString(), s.credRealizado, CoresGrafico::Azul);
        d.ponto(Series9, TextoNoIdioma(Geral, e.idioma), s.debPrevisto, CoresGrafico::VermelhoClaro);
    } else {
        const bool anual = tipo == 16;
        // Monthly kind 10 and annual kind 16 page at 10 periods when there are more than 10.
        d.g.pontosPorPagina.append(
            {Grafico::PrevistoRealizadoBarras, paginaSe(anual ? e.quantidades.anos : e.quantidades.meses, 10, 10)});
        SomasPrevistoRealizado s;
        QuebraPorPeriodo(
            d, dados, Periodos{anual, e.porDataMovimento}, [&s](const LinhaGrafico &l) { s.soma(l); },
            [&](const QString &rotulo) {
                d.ponto(Series9, rotulo, s.debPrevisto, CoresGrafico::VermelhoClaro);
                d.ponto(Series10, rotulo, s.debRealizado, CoresGrafico::Automatica2);
                d.ponto(Series11, rotulo, s.credPrevisto, CoresGrafico::AzulClaro);
                d.ponto(Series12, rotulo, s.credRealizado, CoresGrafico::Azul);
                // The sums reset after each period, so each place holds only its own rows.
                s = SomasPrevistoRealizado();
            });
    }
    titulosPrevistoRealizado(d.g, tipo, e.idioma);
}

void codigos(Desenho d, const DadosGrafico &dados, bool categoria)
{
    const auto codigo = [categoria](const LinhaGrafico &l) {
        // A row without a code keys as (true, 0), so it groups apart from a real code 0.
        return categoria ? (l.semCodcat ? std::pair(true, 0) : std::pair(false, l.codcat))
                         : (l.semSubcat ? std::pair(true, 0) : std::pair(false, l.subcat));
    };
    const auto texto = [categoria](const LinhaGrafico &l) {
        return categoria ? l.textoCategoria() : l.textoSubcategoria();
    };
    Money soma;
    const int n = dados.quantidade();
    for (int i = 0; i < n; ++i) {
        d.avanca(i);
        const LinhaGrafico &l = dados.linha(i);
        soma += l.valrea;
        const bool fim = i + 1 >= n;
        // A code whose sum is not above zero runs on into the next code's bar.
        if (fim || (codigo(dados.linha(i + 1)) != codigo(l) && soma > Money())) {
            // The colour is left invalid, so the point gets none of its own.
            d.ponto(Series4, texto(l), soma, QColor());
            soma = Money();
        }
    }
}

void debitoCredito(Desenho d, const DadosGrafico &dados, const EntradaGraficos &e, bool anual)
{
    d.g.pontosPorPagina.append({Grafico::DebitoXCreditoMensalAnualBarras,
                                paginaSe(anual ? e.quantidades.anos : e.quantidades.meses, 12, 12)});
    // Only the monthly kind sets series titles, and it replaces the whole list.
    if (!anual)
        d.g.titulosSeries = {{Series6, TextoNoIdioma(Creditos, e.idioma)}, {Series7, TextoNoIdioma(Debitos, e.idioma)}};
    Money creditos, debitos;
    QuebraPorPeriodo(
        d, dados, Periodos{anual, e.porDataMovimento},
        [&](const LinhaGrafico &l) {
            creditos += l.credito;
            debitos += l.debito;
        },
        [&](const QString &rotulo) {
            d.ponto(Series6, rotulo, creditos, CoresGrafico::Azul);
            d.ponto(Series7, rotulo, debitos, CoresGrafico::Vermelho);
            // Both sums reset at each period close.
            creditos = debitos = Money();
        });
}

void liquidoPeriodos(Desenho d, const DadosGrafico &dados, const EntradaGraficos &e, bool anual)
{
    d.g.pontosPorPagina.append({Grafico::CategoriaMensalAnualBarras,
                                paginaSe(anual ? e.quantidades.anos : e.quantidades.meses, 12, 12)});
    Money liquido;
    QuebraPorPeriodo(
        d, dados, Periodos{anual, e.porDataMovimento},
        [&liquido](const LinhaGrafico &l) { liquido += l.credito - l.debito; },
        [&](const QString &rotulo) {
            // A net above zero is blue. A zero or negative net is drawn red at its absolute value,
            // so -30 becomes a red 30.
            if (liquido > Money())
                d.ponto(Series8, rotulo, liquido, CoresGrafico::Azul);
            else
                d.ponto(Series8, rotulo, -liquido, CoresGrafico::Vermelho);
            liquido = Money();
        });
}

} // namespace

GraficoDesenhado DesenhaGrafico(int tipo, DadosGrafico &dados, const EntradaGraficos &e,
                                const ProgressoGrafico &progresso)
{
    GraficoDesenhado g;
    g.tipo = tipo;
    // Kinds outside 1 to 18 return a chart with only its kind set and no points.
    if (tipo < 1 || tipo > 18)
        return g;
    // The monthly and annual code kinds need a query of one code.
    const bool subcategoria = tipo == 11 || tipo == 17;
    const bool categoria = tipo == 12 || tipo == 18;
    // A refused kind returns before sorting, so the rows stay as they came.
    if ((subcategoria && e.variasSubcategorias == QLatin1String("S")) ||
        (categoria && e.variasCategorias == QLatin1String("S"))) {
        g.recusado = true;
        g.tituloMensagem = TextoNoIdioma(TituloMensagem, e.idioma);
        g.mensagem = TextoNoIdioma(subcategoria ? MensagemSubcategoriaUnica : MensagemCategoriaUnica, e.idioma);
        return g;
    }
    const DadosGrafico::Ordem ordem = OrdemDoTipo(tipo);
    // The caller's rows are sorted in place; the period and code builders rely on this to keep
    // their groups adjacent.
    dados.ordena(ordem, e.porDataMovimento);
    // The global holds the order's enum value as a number text.
    OrdemDadosGrafico = QString::number(int(ordem));
    g.grafico = GraficoDoTipo(tipo);
    // verificaPaginas is false only for the pie, kind 4 and the two code bars.
    g.verificaPaginas = !(tipo == 1 || tipo == 4 || tipo == 5 || tipo == 6);
    g.titulo = TextoNoIdioma(TituloTipo(tipo), e.idioma) + e.sufixoTitulo;
    const int n = dados.quantidade();
    Desenho d{g, progresso, n, std::max(1, n / 100)};
    switch (tipo) {
    case 1: pizza(d, e); break;
    case 2: case 3: saldoGeral(d, dados, e, tipo == 3); break;
    case 4: case 10: case 16: previstoRealizado(d, dados, e, tipo); break;
    case 5: case 6: codigos(d, dados, tipo == 6); break;
    case 7: case 13: debitoCredito(d, dados, e, tipo == 13); break;
    // Kinds 14 and 15 are annual, and kinds 9 and 15 are bars.
    case 8: case 9: case 14: case 15: saldoPeriodos(d, dados, e, tipo >= 14, tipo == 9 || tipo == 15); break;
    case 11: case 12: case 17: case 18: liquidoPeriodos(d, dados, e, tipo >= 17); break;
    }
    // The pie walks nothing; the general balance reads only its ends.
    if (progresso && tipo != 1)
        progresso(n, n);
    return g;
}
