#pragma once

// The period query window over the book of listagemteste.h with its query
// run: March 2024, accounts 3 to 8, movement date, realised values, every
// box ticked; the entry counter at 8. The listing holds entries 3, 4, 5, 6.

#include "core/parametros.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "tests/periodquery/listagemteste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <functional>

struct EdicaoTeste : ListagemTeste
{
    TfrmMovimentoConsultaPeriodo *j = nullptr;

    // antes: changes of the book before the window opens.
    bool prepara(const QString &idioma = QStringLiteral("P"), const std::function<bool()> &antes = {})
    {
        if (!criaLivro() || (antes && !antes()) || !m.executa(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = 8"))
            || !Parametros(m.dm.get()).recarrega())
            return false;
        j = mostraComFiltro(idioma);
        return consulta(QDate(2024, 3, 1), QDate(2024, 3, 31));
    }

    // The query again over another period.
    bool consulta(const QDate &inicial, const QDate &final)
    {
        j->consulta().EstadoConsulta.clear();
        j->dtp_DataInicial->setDate(inicial);
        j->dtp_DataFinal->setDate(final);
        j->bbt_MovimentoConsultarClick();
        return j->consulta().EstadoConsulta == QLatin1String("S");
    }

    ClientDataSet *listagem() { return m.dm->cds_MovimentoConsulta; }

    // The window active, so that the focus moves as the user's keys move it.
    bool ativa()
    {
        QApplication::setActiveWindow(j);
        j->activateWindow();
        return QTest::qWaitForWindowActive(j);
    }

    // The listed numbers in grid order.
    QList<int> listados()
    {
        QList<int> r;
        ClientDataSet *d = listagem();
        if (!d->isActive())
            return r;
        const int f = d->fieldIndex(QStringLiteral("MOV_SEQUE"));
        for (int i = 0; i < d->recordCount(); ++i)
            r << d->valueAt(i, f).toInt();
        return r;
    }

    // The row of that entry current, as a click on it leaves it.
    bool vaiPara(int seq)
    {
        if (!listagem()->locate(QStringLiteral("MOV_SEQUE"), seq))
            return false;
        j->dbg_MovimentoConsultaPeriodo->selectionModel()->setCurrentIndex(
            j->ds_MovimentoConsulta->index(listagem()->recNo(), 0), QItemSelectionModel::NoUpdate);
        return true;
    }

    // Those entries selected in the grid, and only them.
    void seleciona(const QList<int> &seqs)
    {
        QTableView *g = j->dbg_MovimentoConsultaPeriodo;
        g->clearSelection();
        const QList<int> l = listados();
        for (int s : seqs)
            g->selectionModel()->select(j->ds_MovimentoConsulta->index(int(l.indexOf(s)), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Every stored entry, one text per row by number, pictures as their size.
    QStringList armazenados()
    {
        QStringList r;
        QSqlQuery q(m.outra());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.exec(QStringLiteral("select MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, MOV_SUBCAT, "
                              "MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO, MOV_OBSERVACAO, "
                              "octet_length(MOV_IMAGEM1), MOV_OBSIMG1 from MOVIMENTO order by MOV_SEQUE"));
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 14; ++i)
                c << q.value(i).toString();
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }

    qint64 contador() { return m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(); }

    // A trigger that refuses: "before delete as begin if (old.MOV_SEQUE = 5)".
    bool recusa(const QString &gatilho)
    {
        return m.executa(QStringLiteral("create exception EX_RECUSA 'refused by the test'"))
               && m.executa(QStringLiteral("create trigger TR_RECUSA for MOVIMENTO ") + gatilho
                            + QStringLiteral(" then exception EX_RECUSA; end"));
    }
};
