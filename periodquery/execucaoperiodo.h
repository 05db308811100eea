#pragma once

#include "periodquery/consultaperiodo.h"
#include "periodquery/listagemperiodo.h"

#include <QDate>
#include <QString>

class TdmPrincipal;

// The period query's run without its window: from the filter as the
// controls stand to the filled current query (the last run's filter with
// its ranges completed, the previous balances, the listing with its running
// balance written back, the totals and their texts, the other value's
// previous-balance statement). The window calls it and shows the result;
// everything that reads the period query reads what it leaves in the
// current query.

// What the run needs beyond the filter.
struct OpcoesExecucao
{
    QString idioma = QStringLiteral("P");
    // Where the listing stands after the run.
    QDate hoje;
    QString modoLancamento;      // the editor's mode ("A" after a save in alter mode)
    int sequencialEditado = 0;   // the entry a save in alter mode changed
    int posicaoLembrada = 0;     // the row number (from 1) that save remembered
    int sequencialRetorno = 0;   // the entry to be current again after a post, unpost or replace
};

struct ResultadoExecucao
{
    // Where a run stopped: the two filter checks stop before anything is
    // read or anything of the current query changes, the two statements
    // when the database refused them.
    enum class Etapa { Concluida, PalavrasOu, Checagem, SaldoAnterior, Listagem };
    Etapa falha = Etapa::Concluida;
    bool ok() const { return falha == Etapa::Concluida; }
    QString mensagem;            // the check's message, or the database's text
    QString foco;                // the object name of the control a check focuses

    ConsultaAtual::Filtro filtro;   // the run's filter, its ranges completed (also when a check refused it)
    QString estadoAnterior;      // EstadoConsulta before the run
    bool comSaldoAnterior = false;  // the run computed a previous balance
    ResultadoListagem listagem;  // the walk: count, sums, pictures, refused store
    Posicao posicao;             // how the listing was positioned
};

// The query button's run. consulta.TodasContas and TodosLancamentos as they
// stand go into the run's filter; EstadoGridResumo becomes "1". The screen's
// EstadoConsulta is left to the caller.
ResultadoExecucao ExecutaConsulta(TdmPrincipal &dm, ConsultaAtual &consulta, ConsultaAtual::Filtro filtro,
                                  const OpcoesExecucao &opcoes);

// The last run's previous balance again (after entries before the period
// changed); nothing when that run computed none.
ResultadoExecucao ExecutaSaldoAnteriorConsultado(TdmPrincipal &dm, ConsultaAtual &consulta);

// The last run's listing again from the previous balance it holds: the
// running balance written back, the totals, the position. Nothing before a
// run.
ResultadoExecucao ExecutaListagemConsultada(TdmPrincipal &dm, ConsultaAtual &consulta, const OpcoesExecucao &opcoes);
