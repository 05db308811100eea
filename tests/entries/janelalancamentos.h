#pragma once

// The entry form on the data module of a LancamentoTeste, with helpers to
// load an account, mark rows by entry number and read what the list shows.

#include "lancamentoteste.h"

#include "core/caixamensagem.h"
#include "entries/frmmovimentocadastra.h"
#include "platform/clientdataset.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

struct JanelaLancamentos
{
    QPointer<TfrmMovimentoCadastra> f;
    JanelaLancamentos()
    {
        f = new TfrmMovimentoCadastra;
        f->show();
    }
    ~JanelaLancamentos()
    {
        if (f) {
            f->close();
            delete f.data();
        }
    }
    TfrmMovimentoCadastra *operator->() const { return f; }

    void carrega(const QString &conta = QStringLiteral("5"))
    {
        f->edt_ContaCodigo->setText(conta);
        f->sbt_MovimentoContaPesquisaClick();
    }
    ClientDataSet *lista() const { return f->lista(); }
    qint64 atual() const { return lista()->asInteger(QStringLiteral("MOV_SEQUE")); }
    QString descricaoAtual() const { return lista()->asString(QStringLiteral("MOV_DESMOV")); }

    // The row (walk order) of an entry; -1 when the list does not hold it.
    int linha(qint64 numero) const
    {
        const int campo = lista()->fieldIndex(QStringLiteral("MOV_SEQUE"));
        for (int i = 0; i < lista()->recordCount(); ++i)
            if (lista()->valueAt(i, campo).toLongLong() == numero)
                return i;
        return -1;
    }
    // Marks exactly these entries in the grid.
    void marca(const QList<qint64> &numeros) const
    {
        QItemSelectionModel *s = f->dbg_MovimentoPesquisa->selectionModel();
        s->clearSelection();
        for (qint64 n : numeros)
            s->select(f->ds_MovimentoConsulta->index(linha(n), 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The numbers of the marked entries, ascending.
    QList<qint64> marcadas() const
    {
        QList<qint64> r;
        const int campo = lista()->fieldIndex(QStringLiteral("MOV_SEQUE"));
        for (const QModelIndex &i : f->dbg_MovimentoPesquisa->selectionModel()->selectedRows())
            r << lista()->valueAt(i.row(), campo).toLongLong();
        std::sort(r.begin(), r.end());
        return r;
    }
    // The numbers the list holds, in walk order.
    QList<qint64> numeros() const
    {
        QList<qint64> r;
        const int campo = lista()->fieldIndex(QStringLiteral("MOV_SEQUE"));
        for (int i = 0; i < lista()->recordCount(); ++i)
            r << lista()->valueAt(i, campo).toLongLong();
        return r;
    }
    // A field of the listed entry.
    QString campo(qint64 numero, const QString &nome) const
    {
        const int l = linha(numero);
        return l < 0 ? QStringLiteral("<none>") : lista()->valueAt(l, lista()->fieldIndex(nome)).toString();
    }
};

inline QStringList textosDe(const CaixaMensagemRoteirizada &caixa)
{
    return caixa.textos();
}
