#pragma once

#include "core/idioma.h"

#include <QDialog>
#include <QList>

class ClientDataSet;
class ConsultaAtual;
class MoneyEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The quick receipt "Dados Recibo": a receipt form prefilled from the entry
// the period query's listing stands on, which stores a new receipt and
// previews it each time Imprimir is pressed. It reads the entry and the
// value basis from the period query's current query, never its widgets.
class TfrmDadosRecibo : public QDialog
{
    Q_OBJECT

public:
    TfrmDadosRecibo(const ConsultaAtual *consulta, QWidget *parent = nullptr);

    QLabel *lbl_Recibo;
    QLabel *lbl_Moeda;
    MoneyEdit *edt_ValorRecibo;
    QLabel *lbl_RecebemosDe;
    QLineEdit *edt_RecebemosDe;
    QLabel *lbl_ImportanciaDe;
    QLineEdit *edt_ValorExtenso1;
    QLineEdit *edt_ValorExtenso2;
    QLabel *lbl_ReferenteA;
    QLineEdit *edt_ReferenteA;
    QLabel *lbl_Clareza;
    QLineEdit *edt_Cidade;
    QComboBox *cb_Dia;
    QComboBox *cb_Mes;
    QComboBox *cb_Ano;
    QLabel *lbl_Linha;
    QLabel *lbl_Assinatura;
    QLineEdit *edt_Emitente;
    QLabel *lbl_QuantidadeCopias;
    QComboBox *cb_QuantidadeCopias;
    QPushButton *sbt_ReciboImprimir;
    QPushButton *sbt_ReciboSair;
    // The separators of the city-and-date row, left to right.
    QList<QLabel *> lbl_SeparadoresData;

    void FormShow();
    void edt_ValorReciboClick();
    void edt_ValorReciboExit();
    // Stores and previews the receipt; false when a check failed or the
    // store was refused (the window then keeps its values).
    bool sbt_ReciboImprimirClick();
    void sbt_ReciboSairClick();

    // The receipt number the last print stored; 0 none.
    qint64 ultimoNumero() const { return m_ultimoNumero; }

    static constexpr int Largura = 760;
    static constexpr int Altura = 440;

protected:
    // The title bar's close leaves as the exit button does.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public slots:
    // Left through Sair only.
    void reject() override {}

private:
    void monta();
    void aplicaTextos();
    void dispoeLinhaData();
    void ordemTabulacao();
    QString txt(const TextoIdiomas &t) const;

    const ConsultaAtual *m_consulta;
    ClientDataSet *m_recibos;
    bool m_mostrado = false;
    qint64 m_ultimoNumero = 0;
    QList<QWidget *> m_campos;
};

// Whether the logged-in user may issue quick receipts (the receipts' menu
// item right): the period query turns its receipt button and grid item off
// otherwise.
bool PodeEmitirReciboRapido();

// The period query's receipt button and grid item: over the period query
// window, for the entry its current query's listing stands on. Shows the
// quick receipt modally and releases it. Returns false, showing nothing,
// without the user's right or without a listed entry.
bool EmiteReciboRapido(QWidget *janela, const ConsultaAtual *consulta);
