#pragma once

#include "receipts/relacaorecibos.h"

#include <QGroupBox>
#include <QList>
#include <QString>

#include <functional>

class MoneyEdit;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

// The receipt register's listing panel: the filter of the printed listing
// or of its spreadsheet, the completion of its ranges as fields are left,
// and the run. The register opens it with a mode and takes it back when
// it is cancelled; it stays open after a run, its fields kept between
// openings except the two dates.
class TgbImprimeRelacaoRecibos : public QGroupBox
{
    Q_OBJECT

public:
    explicit TgbImprimeRelacaoRecibos(QWidget *parent = nullptr);

    QLabel *lbl_NumeroReciboImpresso;
    QLineEdit *edt_NumeroInicialImpressaoRecibo;
    QLabel *lbl_Anumero;
    QLineEdit *edt_NumeroFinalImpressaoRecibo;
    QLabel *lbl_DataReciboImpresso;
    QDateEdit *dtp_DataInicialImpressaoRecibo;
    QLabel *lbl_Adata;
    QDateEdit *dtp_DataFinalImpressaoRecibo;
    QLabel *lbl_ValorReciboImpresso;
    MoneyEdit *edt_ValorInicialImpressaoRecibo;
    QLabel *lbl_Avalor;
    MoneyEdit *edt_ValorFinalImpressaoRecibo;
    QLabel *lbl_RecebemosdeReciboImpresso;
    QLineEdit *edt_RecebemosdeImpressaoRecibo;
    QLabel *lbl_ReferenteaReciboImpresso;
    QLineEdit *edt_ReferenteaImpressaoRecibo;
    QLabel *lbl_CidadeReciboImpresso;
    QLineEdit *edt_CidadeImpressaoRecibo;
    QLabel *lbl_Emitente;
    QLineEdit *edt_EmitenteImpressaoRecibo;
    QToolButton *sbt_ReciboImpressao;
    QToolButton *sbt_GeraExcel;
    QToolButton *sbt_ReciboImpressaoCancelar;

    // "I" the printed listing, "P" (any other) the spreadsheet.
    QString ModoImpressaoRecibos;

    // The sort order in words the listing follows (the register grid's hint).
    std::function<QString()> dicaGrade;

    // Captions, hints and positions of the language.
    void aplicaTextos(const QString &idioma);
    // Shows the run button of the mode, sets the dates to the oldest and
    // newest receipt dates and puts the focus on the initial number.
    void abre(const QString &modo);

    RelacaoRecibos::Filtro filtro() const;
    void defineFiltro(const RelacaoRecibos::Filtro &filtro);

    void edt_NumeroFinalImpressaoReciboExit();
    void edt_ValorInicialImpressaoReciboExit();
    void edt_ValorFinalImpressaoReciboExit();
    // Completes the ranges, runs the statement and previews the listing or
    // writes its spreadsheet. False when nothing was shown or written.
    bool ImprimeOuPlanilhaExcel();
    void sbt_ReciboImpressaoCancelarClick();

    static constexpr int Altura = 84;

signals:
    void cancelado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QList<QWidget *> m_campos;
};
