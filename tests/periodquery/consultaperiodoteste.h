#pragma once

// A data module on a fresh database with the registers open, as the main
// window leaves them, a clock set to a chosen day and the period query
// window shown over it.

#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/filtros.h"
#include "core/globals.h"
#include "core/principal.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"
#include "periodquery/modelolistagemperiodo.h"
#include "tests/helpers/modulodados.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

struct ConsultaPeriodoTeste
{
    ModuloDados m;
    QPointer<TfrmMovimentoConsultaPeriodo> janela;

    ~ConsultaPeriodoTeste()
    {
        delete janela.data();
        Principal::DefineRelogio({});
        IdiomaAtual = QStringLiteral("P");
    }

    // The database, with FILTROS set when given (null: as shipped), and
    // accounts 3, 5 and 8 in the register.
    bool cria(const QString &filtros = QString())
    {
        IdiomaAtual = QStringLiteral("P");
        if (!m.cria())
            return false;
        for (int codigo : {3, 5, 8})
            if (!m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (?, ?)"),
                           {codigo, QStringLiteral("CONTA %1").arg(codigo)}))
                return false;
        if (!filtros.isNull() && !m.executa(QStringLiteral("update PARAMETROS set FILTROS = ?"), {filtros}))
            return false;
        if (!m.reinicia())
            return false;
        TdmPrincipal *dm = m.dm.get();
        return dm->cds_ContaCadastra->open() && dm->cds_CategoriaCadastra->open()
               && dm->cds_SubCategoriaCadastra->open();
    }

    // The window, shown on that day in that language.
    TfrmMovimentoConsultaPeriodo *mostra(const QDate &hoje, const QString &idioma = QStringLiteral("P"))
    {
        IdiomaAtual = idioma;
        Principal::DefineRelogio([hoje] { return QDateTime(hoje, QTime(10, 30)); });
        janela = new TfrmMovimentoConsultaPeriodo;
        janela->show();
        QCoreApplication::processEvents();
        return janela;
    }

    // The shipped flags with some positions changed.
    static QString filtrosCom(std::initializer_list<std::pair<int, QChar>> mudancas)
    {
        QString f = Filtros::padrao();
        for (const auto &[posicao, c] : mudancas)
            f[posicao - 1] = c;
        return f;
    }
};
