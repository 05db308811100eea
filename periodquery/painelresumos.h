#pragma once

#include <QList>
#include <QString>

#include <functional>

class ClientDataSet;
class QGroupBox;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

// The summary panel of the period query window, as the summaries see it:
// the panel's widgets and the few window controls its states switch, under
// their design names, and the window's steps they call. The window fills
// it when it is built; the summaries connect and fill the widgets, never
// reaching into the rest of the window.
struct PainelResumos
{
    // The window, as the parent of what the panel opens.
    QWidget *janela = nullptr;

    // The panel.
    QList<QPushButton *> botoesResumo;  // the eighteen kind buttons, kind 1 first
    QTableView *dbg_Resumos = nullptr;  // the summary grid (its model is the summaries')
    QToolButton *sbt_ResumosImprime = nullptr;
    QToolButton *sbt_ResumosExcel = nullptr;
    // The three faces of the area under the filter.
    QPushButton *btn_ResumoNaConsulta = nullptr;
    QPushButton *btn_Filtro = nullptr;
    QPushButton *btn_MaisMenos = nullptr;
    QGroupBox *gb_FiltrosMovimento = nullptr;
    QGroupBox *gb_MaisMenos = nullptr;
    // What the expanded panel locks.
    QGroupBox *gb_ContaPeriodoMovimentoConsulta = nullptr;
    QTableView *dbg_MovimentoConsultaPeriodo = nullptr;
    // The action buttons an empty listing disables, in the toolbar's order
    // (Editar, Excluir, Gravar, Duplica, Imprimir, Excel, Pesquisar,
    // Substitui, Baixar, Imagens, Recibo, Graficos), and the two it keeps.
    QList<QToolButton *> botoesListagem;
    QToolButton *sbt_MovimentoIncluir = nullptr;
    QToolButton *sbt_MovimentoCancelar = nullptr;
    QToolButton *sbt_MovimentoGravar = nullptr;
    // The record navigator (enabled again over the expanded summary).
    QWidget *dbn_MoivmentoConsultasPeriodo = nullptr;

    // The window's steps.
    std::function<void(const QString &estado)> StatusBotoes;
    std::function<void()> HabilitaPoupopMenu;
    std::function<void()> DesabilitaPoupopMenu;
    // Points the record navigator at a dataset (the summary while the panel
    // is expanded); null points it back at the listing.
    std::function<void(ClientDataSet *dados)> apontaNavegador;
    // An error the user reads in a message of type 64.
    std::function<void(const QString &texto)> MostraErro;
    // A caption that does not fit its button gets a smaller font, from the
    // button's design size down.
    std::function<void(QWidget *controle)> ajustaFonte;
    // The window's language ("P", "I", "E", "F", "T").
    std::function<QString()> idioma;
};
