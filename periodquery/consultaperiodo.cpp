/*
 * Implements the period query window's logic that needs no widgets: the default month period, the
 * period buttons' captions, the per-language placement of the radio pairs, the option boxes'
 * linked rules, and the process-wide pointer to the open query. OpcoesFiltro keeps two flag
 * arrays. marca and clique change a tick and then run regra, which may call marca and habilita on
 * other boxes, so one change can cascade before recalcula closes it. ConsultaAtual's helpers read
 * the listing only while it is active.
 */
#include "periodquery/consultaperiodo.h"

#include "core/datas.h"
#include "core/filtros.h"
#include "core/idioma.h"
#include "periodquery/consultaperiodotexts.h"
#include "platform/clientdataset.h"

PeriodoConsulta PeriodoDoMes(const QDate &hoje)
{
    // The period runs from day 1 of the month to UltimoDiaMes. For example, any day of February in
    // a leap year gives the 1st to the 29th.
    return {QDate(hoje.year(), hoje.month(), 1), UltimoDiaMes(hoje)};
}

BotoesPeriodo LegendasBotoesPeriodo(const QDate &hoje, const QString &idioma)
{
    using namespace ConsultaPeriodoTexts;
    BotoesPeriodo b;
    const QString ano = QString::number(hoje.year());
    // Meses is indexed from 0, so month() 1 to 12 maps to rows 0 to 11.
    const QString mes = texto(Meses[hoje.month() - 1], idioma);
    // In January the caption is only the month name and year, since January to January is the
    // month itself. Otherwise it is PrefixoJaneiro, the current month's name, a space and the
    // year.
    b.janeiroMesAtual = (hoje.month() == 1 ? texto(Meses[0], idioma)
                                           : texto(PrefixoJaneiro, idioma) + mes) + QLatin1Char(' ') + ano;
    b.anoAtual = texto(PrefixoAnoAtual, idioma) + ano;
    b.mesAtual = mes + QLatin1Char(' ') + ano;
    // December hides the current-year button and January hides the January-to-month button. In any
    // other month both stay visible.
    b.escondeAnoAtual = hoje.month() == 12;
    b.escondeJaneiroMesAtual = hoje.month() == 1;
    return b;
}

LayoutRadio LayoutParRadio(const QString &radio, const QString &idioma)
{
    struct Linha
    {
        const char *radio;
        LayoutRadio porIdioma[5];
    };
    // Each row holds a radio's name and its {esquerda, largura, larguraMovimento} per language, in
    // the column order of IndiceIdioma.
    static const Linha linhas[] = {
        {"rb_DataEfetivacao", {{84, 78, 0}, {125, 58, 0}, {97, 60, 0}, {140, 45, 85}, {120, 65, 85}}},
        {"rb_DataMovimento", {{92, 70, 0}, {131, 55, 0}, {103, 56, 85}, {143, 43, 85}, {126, 56, 85}}},
        {"rb_ValorPrevisto", {{98, 64, 0}, {126, 55, 0}, {97, 60, 0}, {127, 60, 0}, {119, 65, 0}}},
        {"rb_ValorRealizado", {{89, 73, 0}, {117, 65, 0}, {88, 70, 0}, {119, 65, 0}, {109, 75, 0}}},
    };
    // An unknown language (negative index) or an unlisted radio name returns the all-zero
    // LayoutRadio.
    const int i = IndiceIdioma(idioma);
    if (i < 0)
        return {};
    for (const Linha &l : linhas)
        if (radio == QLatin1String(l.radio))
            return l.porIdioma[i];
    return {};
}

QString NomeOpcao(Opcao opcao)
{
    // Indexed by the Opcao value, so the names must stay in the enum's order and number
    // QuantidadeOpcoes.
    static const char *const nomes[QuantidadeOpcoes] = {
        "chb_SaldoAnterior", "chb_SaldoPeriodo", "chb_ComSaldoAnterior", "chb_Credito", "chb_Baixados",
        "chb_NaoBaixados", "chb_Debito", "chb_ConsiderarNaoBaixadosNoSaldoAnterior",
        "chb_ConsiderarNaoBaixadosNoSaldoAtual"};
    return QLatin1String(nomes[int(opcao)]);
}

OpcoesFiltro::OpcoesFiltro()
{
    for (int i = 0; i < QuantidadeOpcoes; ++i) {
        m_marcada[i] = true;
        m_habilitada[i] = true;
    }
}

bool OpcoesFiltro::marca(Opcao opcao, bool marcada)
{
    // Returning early when nothing changes is what stops rules that tick each other, such as the
    // Crédito/Débito pair, from re-entering without end.
    if (m_marcada[int(opcao)] == marcada)
        return false;
    m_marcada[int(opcao)] = marcada;
    // Observers hear of the change before the rule runs, so aoMudar sees this box change ahead of
    // any cascade the rule sets off.
    if (aoMudar)
        aoMudar(opcao);
    regra(opcao);
    return true;
}

void OpcoesFiltro::marcaDosFiltros(const Filtros &filtros, Opcao primeira, Opcao ultima)
{
    // The saved filter's position of each box, in the order of Opcao.
    static constexpr Filtros::Posicao posicoes[QuantidadeOpcoes] = {
        Filtros::PeriodoAnterior,
        Filtros::PeriodoAtual,
        Filtros::ComSaldoAnterior,
        Filtros::Credito,
        Filtros::Baixados,
        Filtros::NaoBaixados,
        Filtros::Debito,
        Filtros::ConsiderarNaoBaixadosNoSaldoAnterior,
        Filtros::ConsiderarNaoBaixadosNoSaldoAtual};
    // Each box goes through marca, so a box whose tick changes runs its rule, including the
    // re-query, at once. Later boxes then start from the state earlier rules left, and a box that
    // already matches the saved filter triggers nothing.
    for (int i = int(primeira); i <= int(ultima); ++i)
        marca(Opcao(i), filtros.ligado(posicoes[i]));
}

void OpcoesFiltro::habilita(Opcao opcao, bool habilitada)
{
    if (m_habilitada[int(opcao)] == habilitada)
        return;
    m_habilitada[int(opcao)] = habilitada;
    if (aoMudar)
        aoMudar(opcao);
}

void OpcoesFiltro::clique(Opcao opcao, bool marcada)
{
    // Unlike marca, the rule runs even when the stored tick already equals marcada.
    if (m_marcada[int(opcao)] != marcada) {
        m_marcada[int(opcao)] = marcada;
        if (aoMudar)
            aoMudar(opcao);
    }
    regra(opcao);
}

void OpcoesFiltro::habilitaEMarca(Opcao opcao, bool ligada)
{
    // The enabled state changes before the tick, so aoMudar is told of the two separately and in
    // that order.
    habilita(opcao, ligada);
    marca(opcao, ligada);
}

void OpcoesFiltro::fimDaRegra()
{
    if (recalcula)
        recalcula();
}

// A rule keeps a pair from being fully unticked by ticking the partner through marca, which
// re-enters regra for that partner. That nested rule also ends in fimDaRegra, so, for example,
// unticking Crédito while Débito is unticked runs recalcula twice.
void OpcoesFiltro::regra(Opcao opcao)
{
    using O = Opcao;
    if (aoExecutarRegra)
        aoExecutarRegra(opcao);
    switch (opcao) {
    case O::Baixados:
        // With both unticked, ticking NaoBaixados first runs its own rule, which already enables
        // and ticks the current-balance box. This branch then repeats those steps and returns.
        if (!marcada(O::Baixados) && !marcada(O::NaoBaixados)) {
            marca(O::NaoBaixados, true);
            habilita(O::ConsiderarNaoBaixadosNoSaldoAtual, true);
            marca(O::ConsiderarNaoBaixadosNoSaldoAtual, true);
            fimDaRegra();
            return;
        }
        if (marcada(O::Baixados)) {
            habilita(O::ConsiderarNaoBaixadosNoSaldoAtual, true);
        } else {
            // Only not-posted entries are listed: they always count.
            habilita(O::ConsiderarNaoBaixadosNoSaldoAtual, false);
            marca(O::ConsiderarNaoBaixadosNoSaldoAtual, true);
        }
        fimDaRegra();
        return;
    case O::NaoBaixados: {
        if (!marcada(O::Baixados) && !marcada(O::NaoBaixados))
            marca(O::Baixados, true);
        const bool naoBaixados = marcada(O::NaoBaixados);
        // The previous-balance box is enabled and ticked only when not-posted entries are listed
        // and a previous balance is shown; otherwise it is disabled and unticked.
        habilitaEMarca(O::ConsiderarNaoBaixadosNoSaldoAnterior, naoBaixados && marcada(O::ComSaldoAnterior));
        habilitaEMarca(O::ConsiderarNaoBaixadosNoSaldoAtual, naoBaixados);
        fimDaRegra();
        return;
    }
    case O::ComSaldoAnterior:
        if (marcada(O::ComSaldoAnterior)) {
            if (marcada(O::NaoBaixados)) {
                habilita(O::ConsiderarNaoBaixadosNoSaldoAnterior, true);
                marca(O::ConsiderarNaoBaixadosNoSaldoAnterior, true);
                habilita(O::ConsiderarNaoBaixadosNoSaldoAtual, true);
            } else {
                habilita(O::ConsiderarNaoBaixadosNoSaldoAnterior, false);
                habilita(O::ConsiderarNaoBaixadosNoSaldoAtual, false);
            }
        } else {
            // Unticked before it is disabled, so the previous-balance box never stays ticked while
            // the previous balance is off.
            marca(O::ConsiderarNaoBaixadosNoSaldoAnterior, false);
            habilita(O::ConsiderarNaoBaixadosNoSaldoAnterior, false);
        }
        fimDaRegra();
        return;
    case O::ConsiderarNaoBaixadosNoSaldoAnterior:
    case O::ConsiderarNaoBaixadosNoSaldoAtual:
        fimDaRegra();
        return;
    case O::Credito:
        if (!marcada(O::Credito) && !marcada(O::Debito))
            marca(O::Debito, true);
        fimDaRegra();
        return;
    case O::Debito:
        if (!marcada(O::Credito) && !marcada(O::Debito))
            marca(O::Credito, true);
        fimDaRegra();
        return;
    case O::SaldoAnterior:
        if (!marcada(O::SaldoAnterior) && !marcada(O::SaldoPeriodo))
            marca(O::SaldoPeriodo, true);
        return;  // the words' pair never re-queries
    case O::SaldoPeriodo:
        if (!marcada(O::SaldoAnterior) && !marcada(O::SaldoPeriodo))
            marca(O::SaldoAnterior, true);
        return;
    }
}

void ConsultaAtual::reiniciaEstado()
{
    // Resets only these four fields; the filter, the totals, the summary state and the listing
    // pointer keep their values.
    EstadoConsulta.clear();
    SequencialLembrado = 0;
    TodasContas = QStringLiteral("N");
    TodosLancamentos = QStringLiteral("N");
}

int ConsultaAtual::quantidadeListada() const
{
    // A null or inactive listing reads as 0 rows here and as row -1 in linhaAtual.
    return listagem && listagem->isActive() ? listagem->recordCount() : 0;
}

int ConsultaAtual::linhaAtual() const
{
    return listagem && listagem->isActive() ? listagem->recNo() : -1;
}

namespace {
// One process-wide pointer that does not own the query; DefineConsultaAberta sets it when the
// window opens and clears it when it closes.
ConsultaAtual *g_consultaAberta = nullptr;
}

ConsultaAtual *ConsultaAberta()
{
    return g_consultaAberta;
}

void DefineConsultaAberta(ConsultaAtual *consulta)
{
    g_consultaAberta = consulta;
}
