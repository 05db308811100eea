#pragma once

// The period query window over the book of edicaoteste.h with notes and
// one more entry, its query of March 2024 run, for the search in the
// listing. The listing, in date order:
//
//  seq datmov     datefe     cat sub descricao        valpre            valrea            observacao
//   3  01/03/2024 01/03/2024  1   3  ALUGUEL LOJA     200,00            210,00            pago
//   4  10/03/2024 28/02/2024  2  10  O'BRIEN 50%_OFF  40,00             40,00             PAGO EM DINHEIRO
//   9  12/03/2024 12/03/2024  5   9  GRANDE           1.000.000.000,00  1.000.000.000,00
//   5  15/03/2024 15/03/2024  7   9  MERCADO          60,00             55,55
//   6  20/03/2024 20/03/2024  1   3  ALUGUEL GARAGEM  70,00             70,00             PAGO NO PIX

#include "tests/periodquery/edicaoteste.h"

#include <QGroupBox>
#include <QToolButton>

struct BuscaTeste : EdicaoTeste
{
    bool preparaBusca(const QString &idioma = QStringLiteral("P"))
    {
        return prepara(idioma, [this] {
            return m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (5, 'GRANDES')"))
                   && lancamento(9, 3, QDate(2024, 3, 12), QDate(2024, 3, 12), 5, 9, QStringLiteral("GRANDE"),
                                 QStringLiteral("1000000000.00"), QStringLiteral("1000000000.00"),
                                 QStringLiteral("C"), QStringLiteral("S"))
                   && m.executa(QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = 'pago' where MOV_SEQUE = 3"))
                   && m.executa(QStringLiteral(
                       "update MOVIMENTO set MOV_OBSERVACAO = 'PAGO EM DINHEIRO' where MOV_SEQUE = 4"))
                   && m.executa(
                       QStringLiteral("update MOVIMENTO set MOV_OBSERVACAO = 'PAGO NO PIX' where MOV_SEQUE = 6"));
        });
    }

    template <typename W>
    W *w(const QString &nome)
    {
        return j->findChild<W *>(nome);
    }

    // The search panel opened and an option chosen, as the user clicks them.
    void abreCom(const QString &radio)
    {
        j->sbt_MovimentoPesquisar->click();
        if (!radio.isEmpty())
            w<QRadioButton>(radio)->click();
    }

    void pesquisa() { w<QToolButton>(QStringLiteral("sbt_MovimentoPesquisaDataDescricaoValor"))->click(); }

    int atual()
    {
        ClientDataSet *d = listagem();
        return d->isEmpty() ? 0 : int(d->asInteger(QStringLiteral("MOV_SEQUE")));
    }

    // The entries selected in the grid, in grid order.
    QList<int> selecionados()
    {
        QList<int> r;
        const QList<int> l = listados();
        for (int i = 0; i < l.size(); ++i)
            if (j->dbg_MovimentoConsultaPeriodo->selectionModel()->isRowSelected(i, QModelIndex()))
                r << l[i];
        return r;
    }

    bool painelAberto() { return j->gb_MovimentoPesquisaPeriodo->isVisibleTo(j); }
};
