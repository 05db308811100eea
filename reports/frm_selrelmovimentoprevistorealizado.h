#pragma once

#include <QDialog>

class ConsultaAtual;
class QRadioButton;
class QToolButton;

// The print dialog "Impressão" of the period query: the entries listing or
// the planned-versus-realised comparison, previewed as a report or, when
// opened by the spreadsheet button (ModoSomenteExcel "P"), written as a
// spreadsheet. It reads the current query when a button is pressed and
// writes nothing back to it.
class Tfrm_SelRelMovimentoPrevistoRealizado : public QDialog
{
    Q_OBJECT

public:
    Tfrm_SelRelMovimentoPrevistoRealizado(const ConsultaAtual &consulta, QWidget *parent = nullptr);

    QRadioButton *rb_RelatorioMovimento;
    QRadioButton *rb_ComparativoPrevistoRealizado;
    QToolButton *sbt_ExportaExcel;
    QToolButton *sbt_MovimentoImprimir;
    QToolButton *sbt_MovimentoConsultaPeriodoSair;

    // Previews the chosen report; false when nothing was shown.
    bool sbt_MovimentoImprimirClick();
    // Writes the chosen spreadsheet; false when nothing was written.
    bool sbt_ExportaExcelClick();
    void sbt_MovimentoConsultaPeriodoSairClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    const ConsultaAtual &m_consulta;
    bool m_mostrado = false;
};

// Opens the dialog modally over pai for the current query and releases it.
void AbreImpressao(const ConsultaAtual &consulta, QWidget *pai);
