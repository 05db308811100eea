#pragma once

#include "periodquery/frmmovimentoconsultaperiodo.h"

#include <QObject>
#include <QString>

#include <functional>

class ModeloResumos;
class QPushButton;
class TdmPrincipal;

// The summary panel of the period query window: the eighteen kind buttons,
// the summary grid and its two outputs, in a compact and an expanded
// state. The window calls it through its hook; it keeps the current
// query's summary state (consulta.resumo) as the grid shows it.

// The hook the start-up registers with TfrmMovimentoConsultaPeriodo.
void GanchoResumos(ConsultaAtual &consulta, TfrmMovimentoConsultaPeriodo::AcaoResumo acao, int tipo,
                   PainelResumos &painel);

// What builds a kind into cds_Resumos: AbreResumoNaConsulta unless tests
// set another (an empty function puts it back).
using ConstrutorResumo = std::function<bool(TdmPrincipal &dm, ConsultaAtual &consulta, int tipo, QString &erro)>;
void DefineConstrutorResumo(ConstrutorResumo construtor);

// The panel of one window, a child of the window.
class PainelResumo : public QObject
{
    Q_OBJECT

public:
    PainelResumo(ConsultaAtual &consulta, PainelResumos &painel);

    // The panel of the window the widgets belong to; made and connected
    // the first time.
    static PainelResumo *doPainel(ConsultaAtual &consulta, PainelResumos &painel);

    // Builds a kind and lays the grid out for it; a failure is told the
    // user and leaves an empty summary and the kind not built.
    bool ResumoNaConsulta(int tipo);
    // "Resumos": shows the panel and builds the current kind.
    void btn_ResumoNaConsultaClick(int tipo);
    // A kind button: expands (building the kind unless it is the one
    // built last) or collapses the panel.
    void AtivaResumo(int tipo, const QString &indiceInicial);
    // "1" expands, any other text collapses.
    void AtivaGridResumoNaConsultaCategoria(const QString &estado);
    // The eighteen kind buttons' fonts back to plain.
    void MudaEstiloBotoesResumo();
    void dbg_ResumosTitleClick(int coluna);
    void dbg_ResumosKeyPress(QChar tecla);

    ModeloResumos *modelo() const { return ds_Resumos; }
    QPushButton *botao(int tipo) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void monta();
    bool constroi(int tipo, QString &erro);
    void aplicaLayout(int tipo);
    int linhasResumo() const;
    QString idioma() const;
    void mostraLinhaAtual(int linha);

    ConsultaAtual &m_consulta;
    PainelResumos &m_painel;
    ModeloResumos *ds_Resumos = nullptr;
};
