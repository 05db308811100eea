/*
 * Runs the period query in three steps that share the current query. ExecutaConsulta checks and
 * completes the filter, resets the results, builds the statements and stores the filter as
 * filtroConsultado. It then calls the previous-balance step and the listing step, in that order.
 * Those two steps can also be called alone to rerun from what the last run stored, and neither
 * does anything while its statement is empty. Every result carries EstadoConsulta as it stood on
 * entry, and a failure names the stage that stopped it.
 */
#include "periodquery/execucaoperiodo.h"

#include "core/dmprincipal.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "platform/clientdataset.h"

namespace {

using Etapa = ResultadoExecucao::Etapa;

// The lowest code of a register, empty when it has none (its cursor ends
// on that row, as the query has always left it).
QString primeiroCodigo(ClientDataSet *cadastro, const QString &campo)
{
    // A missing, closed or empty register yields an empty code and its cursor is not moved.
    if (!cadastro || !cadastro->isActive() || cadastro->isEmpty())
        return QString();
    cadastro->first();
    return cadastro->asString(campo);
}

// Carries only the stage and the text; callers that need the filter or the previous state copy
// them in afterwards.
ResultadoExecucao recusa(Etapa etapa, const QString &erro)
{
    ResultadoExecucao r;
    r.falha = etapa;
    r.mensagem = erro;
    return r;
}

} // namespace

ResultadoExecucao ExecutaConsulta(TdmPrincipal &dm, ConsultaAtual &c, ConsultaAtual::Filtro filtro,
                                  const OpcoesExecucao &opcoes)
{
    ResultadoExecucao r;
    // Taken before anything runs, so every return, the early ones included, reports the state the
    // caller saw.
    r.estadoAnterior = c.EstadoConsulta;
    // Alternative words need a word that must occur: checked before
    // anything of the current query changes.
    if (const ChecagemFiltro ou = ChecaPalavrasOu(filtro, opcoes.idioma); !ou.ok) {
        r.falha = Etapa::PalavrasOu;
        r.mensagem = ou.mensagem;
        r.foco = ou.foco;
        return r;
    }
    // The current query's S/N flags override whatever the filter arrived with, so the checks and
    // statements below follow the window's choice.
    filtro.todasContas = c.TodasContas == QLatin1String("S");
    filtro.todosLancamentos = c.TodosLancamentos == QLatin1String("S");

    // The ranges completed, then checked: a refused filter leaves the
    // current query (its listing and totals included) as the last run left
    // it.
    CompletaFaixas(filtro, primeiroCodigo(dm.cds_SubCategoriaCadastra, QStringLiteral("SUB_CODIGO")),
                   primeiroCodigo(dm.cds_CategoriaCadastra, QStringLiteral("CAT_CODIGO")));
    r.filtro = filtro;
    CodigosFiltro codigos;
    // Besides its verdict, the check fills codigos, which the statement builders below read, so it
    // must run before them.
    if (const ChecagemFiltro ch = ChecaFiltro(filtro, opcoes.idioma, &codigos); !ch.ok) {
        r.falha = Etapa::Checagem;
        r.mensagem = ch.mensagem;
        r.foco = ch.foco;
        return r;
    }

    // The results start from nothing.
    dm.cds_Resumos->setIndexName(QString());
    c.EstadoGridResumo = QStringLiteral("1");
    c.totais = ConsultaAtual::Totais();
    dm.qry_MovimentoSaldoAnterior->close();
    dm.cds_MovimentoConsulta->close();
    c.VariasSubcategorias = VariosCodigos(filtro.subCategoriaInicial, filtro.subCategoriaFinal);
    c.VariasCategorias = VariosCodigos(filtro.categoriaInicial, filtro.categoriaFinal);
    // Stored before either statement runs, because the two rerun functions read the filter back
    // from filtroConsultado.
    c.filtroConsultado = filtro;

    // The statements of this run.
    r.comSaldoAnterior = filtro.comSaldoAnterior && !filtro.todosLancamentos;
    c.TextoSaldoAnterior = QStringLiteral("0,00");
    if (r.comSaldoAnterior) {
        // Two statements are built, one for the value the filter chose and one for the other
        // value; only the first is run here, and the second is kept as text plus parameters.
        c.SqlSaldoAnterior = MontaSqlSaldoAnterior(filtro, codigos, filtro.todasContas, filtro.porValorPrevisto);
        const InstrucaoSql outro = MontaSqlSaldoAnterior(filtro, codigos, filtro.todasContas, !filtro.porValorPrevisto);
        c.SqlSaldoAnteriorOutroValor = outro.sql;
        c.ParametrosSaldoAnteriorOutroValor = outro.parametros;
    } else {
        // No previous balance: no statement of an earlier run is left, for
        // either value.
        c.SqlSaldoAnterior = InstrucaoSql();
        c.SqlSaldoAnteriorOutroValor.clear();
        c.ParametrosSaldoAnteriorOutroValor.clear();
    }
    c.SqlConsulta = MontaSqlConsulta(filtro, codigos, filtro.todasContas, opcoes.idioma);

    if (r.comSaldoAnterior) {
        // The previous balance must be read before the listing, since the listing starts its
        // running balance from c.totais.saldoAnterior.
        const ResultadoExecucao s = ExecutaSaldoAnteriorConsultado(dm, c);
        if (!s.ok()) {
            ResultadoExecucao f = recusa(s.falha, s.mensagem);
            f.filtro = filtro;
            f.estadoAnterior = r.estadoAnterior;
            f.comSaldoAnterior = true;
            return f;
        }
    }
    ResultadoExecucao l = ExecutaListagemConsultada(dm, c, opcoes);
    l.filtro = filtro;
    l.estadoAnterior = r.estadoAnterior;
    l.comSaldoAnterior = r.comSaldoAnterior;
    return l;
}

ResultadoExecucao ExecutaSaldoAnteriorConsultado(TdmPrincipal &dm, ConsultaAtual &c)
{
    ResultadoExecucao r;
    r.estadoAnterior = c.EstadoConsulta;
    if (c.SqlSaldoAnterior.vazia())
        return r;
    r.comSaldoAnterior = true;
    // The listing is closed first, so after this call only a following ExecutaListagemConsultada
    // shows entries again.
    dm.cds_MovimentoConsulta->close();
    const SaldoAnterior s = ExecutaSaldoAnterior(*dm.qry_MovimentoSaldoAnterior, c.SqlSaldoAnterior);
    if (!s.ok)
        return recusa(Etapa::SaldoAnterior, s.erro);
    c.totais.creditosAnteriores = {TextoValor(s.creditos), s.creditos};
    c.totais.debitosAnteriores = {TextoValor(s.debitos), s.debitos};
    c.totais.saldoAnterior = {TextoValor(s.saldo()), s.saldo()};
    // Only the slot for the value this run used is written; the other slot keeps what an earlier
    // run left there.
    if (c.filtroConsultado.porValorPrevisto)
        c.SaldoAnteriorPrevisto = s.saldo();
    else
        c.SaldoAnteriorRealizado = s.saldo();
    c.TextoSaldoAnterior = TextoValorSimples(s.saldo());
    return r;
}

ResultadoExecucao ExecutaListagemConsultada(TdmPrincipal &dm, ConsultaAtual &c, const OpcoesExecucao &opcoes)
{
    ResultadoExecucao r;
    r.estadoAnterior = c.EstadoConsulta;
    if (c.SqlConsulta.vazia())
        return r;
    const ConsultaAtual::Filtro &f = c.filtroConsultado;
    r.comSaldoAnterior = !c.SqlSaldoAnterior.vazia();
    ClientDataSet *listagem = dm.cds_MovimentoConsulta;
    // The walk starts its running balance at the previous balance's cents and orders the rows by
    // movement or posting date, as the stored filter chose.
    r.listagem = ExecutaListagem(listagem, c.SqlConsulta, OrdemSqlConsulta(f.porDataMovimento),
                                 c.totais.saldoAnterior.centavos, f.naoBaixadosNoSaldoAtual, c.progresso,
                                 opcoes.idioma);
    if (!r.listagem.ok)
        return recusa(Etapa::Listagem, r.listagem.erro);
    const ResultadoListagem &l = r.listagem;
    c.TextoSaldoCorrente = TextoValorSimples(l.saldoAtual);
    c.TextoTotalDebitos = TextoValorSimples(l.totalDebitos);
    c.TextoTotalCreditos = TextoValorSimples(l.totalCreditos);
    c.totais.quantidade = l.quantidade;
    // With no rows, the period sums go back to their defaults and the current balance is the
    // previous one: a previous balance of 150,00 leaves the current balance at 150,00.
    if (l.quantidade == 0) {
        c.totais.debitosPeriodo = {};
        c.totais.creditosPeriodo = {};
        c.totais.saldoPeriodo = {};
        c.totais.saldoAtual = c.totais.saldoAnterior;
        c.SequenciaisSelecionados.clear();
        return r;
    }
    c.totais.saldoAtual = {TextoValor(l.saldoAtual), l.saldoAtual};
    c.totais.debitosPeriodo = {TextoValor(l.totalDebitos), l.totalDebitos};
    c.totais.creditosPeriodo = {TextoValor(l.totalCreditos), l.totalCreditos};
    // The period balance is credits minus debits: 50000 cents credited and 32000 debited give
    // 18000.
    const qint64 periodo = l.totalCreditos - l.totalDebitos;
    c.totais.saldoPeriodo = {TextoValor(periodo), periodo};

    // The position by the order of the listing.
    RegrasPosicao regras;
    regras.ordemConsulta = c.OrdemConsulta;
    regras.porDataMovimento = f.porDataMovimento;
    regras.hoje = opcoes.hoje;
    regras.modoLancamento = opcoes.modoLancamento;
    regras.estadoConsulta = c.EstadoConsulta;
    regras.sequencialLembrado = c.SequencialLembrado;
    regras.sequencialEditado = opcoes.sequencialEditado;
    regras.posicaoLembrada = opcoes.posicaoLembrada;
    regras.sequencialRetorno = opcoes.sequencialRetorno;
    r.posicao = PosicionaListagem(listagem, regras);
    return r;
}
