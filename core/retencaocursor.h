#pragma once

#include "platform/clientdataset.h"

// Holds a dataset's controls and remembers its current row while a listing
// or an export walks it; gives both back when it ends, also when the walk
// is left early.
class RetencaoCursor
{
public:
    explicit RetencaoCursor(ClientDataSet *dados) : m_dados(dados)
    {
        if (!m_dados)
            return;
        m_dados->disableControls();
        m_marca = m_dados->bookmark();
        m_temMarca = !m_dados->isEmpty();
    }
    ~RetencaoCursor()
    {
        if (!m_dados)
            return;
        if (m_temMarca && m_dados->bookmarkValid(m_marca))
            m_dados->gotoBookmark(m_marca);
        m_dados->enableControls();
    }
    RetencaoCursor(const RetencaoCursor &) = delete;
    RetencaoCursor &operator=(const RetencaoCursor &) = delete;

private:
    ClientDataSet *m_dados;
    ClientDataSet::Bookmark m_marca = 0;
    bool m_temMarca = false;
};
