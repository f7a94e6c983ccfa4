// The list data table's rows as row records: put, append and get for each row record type,
// by the fixed assignment of fields to columns that the sort and the list page file rely on.
#pragma once

#include "lists/lista_records.h"
#include "model/lista_table.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

// A put writes the record into the existing row `row` of listaTable, including its row kind;
// an append adds a row and puts the record there. A get reads row `row` back; outside the rows,
// or for a row of another kind where the record has one of several kinds, it gives an empty
// record with projID kListaNoRow.

// Fields of a record named by their addresses in it (`{ &r.t1310, &r.t28 }`), for the puts and
// gets that touch only those fields of an existing row and leave the others as they are.
using ListaFieldNames = std::initializer_list<const void*>;

// The component columns of a row (all but the total text t28) as the table keeps them, made once
// for a component: the rows of one component copy its cells in place of converting its fields
// again for every row. Only the cells that are not empty are kept, as a new row holds empty ones.
struct ListaComponentCells {
    std::vector<std::pair<int, qint32>> keys, nums;
    std::vector<std::pair<int, QString>> texts;
    std::vector<std::pair<int, ListaTransCell>> trans;
};
ListaComponentCells lista_component_cells(const listaComponentFields& component);

void put_type1000_row(int row, const type1000& record);
void append_type1000_row(const type1000& record);
type1000 get_type1000_row(int row);
void put_type1100_row(int row, const type1100& record);
void append_type1100_row(const type1100& record);
type1100 get_type1100_row(int row);
void put_type1200_row(int row, const type1200& record);
void append_type1200_row(const type1200& record);
type1200 get_type1200_row(int row);
void put_type1200a_row(int row, const type1200a& record);
void append_type1200a_row(const type1200a& record);
type1200a get_type1200a_row(int row);
void put_type1200b_row(int row, const type1200b& record);
void append_type1200b_row(const type1200b& record);
type1200b get_type1200b_row(int row);
void put_type1300_row(int row, const type1300& record);
void append_type1300_row(const type1300& record);
// Appends `record` with the component cells of `component` in place of its own component
// columns, all but the total text t28, which is the record's.
void append_type1300_row(const type1300& record, const ListaComponentCells& component);
type1300 get_type1300_row(int row);
void put_type1300_fields(int row, const type1300& record, ListaFieldNames named);
void get_type1300_fields(int row, type1300& record, ListaFieldNames named);
void put_type1400_row(int row, const type1400& record);
void append_type1400_row(const type1400& record);
type1400 get_type1400_row(int row);
void get_type1400_fields(int row, type1400& record, ListaFieldNames named);
void put_type1500_row(int row, const type1500& record);
void append_type1500_row(const type1500& record);
type1500 get_type1500_row(int row);
void put_type1700a_row(int row, const type1700a& record);
void append_type1700a_row(const type1700a& record);
type1700a get_type1700a_row(int row);
void put_type1700b_row(int row, const type1700b& record);
void append_type1700b_row(const type1700b& record);
type1700b get_type1700b_row(int row);
void put_type1800_row(int row, const type1800& record);
void append_type1800_row(const type1800& record);
type1800 get_type1800_row(int row);
void put_type1900_row(int row, const type1900& record);
void append_type1900_row(const type1900& record);
type1900 get_type1900_row(int row);
void put_type7000_row(int row, const type7000& record);
void append_type7000_row(const type7000& record);
type7000 get_type7000_row(int row);
void put_type7100a_row(int row, const type7100a& record);
void append_type7100a_row(const type7100a& record);
type7100a get_type7100a_row(int row);
void put_type7100b_row(int row, const type7100b& record);
void append_type7100b_row(const type7100b& record);
type7100b get_type7100b_row(int row);
void put_type7200a_row(int row, const type7200a& record);
void append_type7200a_row(const type7200a& record);
type7200a get_type7200a_row(int row);
void put_type7200b_row(int row, const type7200b& record);
void append_type7200b_row(const type7200b& record);
type7200b get_type7200b_row(int row);
void put_type7400_row(int row, const type7400& record);
void append_type7400_row(const type7400& record);
type7400 get_type7400_row(int row);
void put_type7500_row(int row, const type7500& record);
void append_type7500_row(const type7500& record);
// As append_type1300_row with a component.
void append_type7500_row(const type7500& record, const ListaComponentCells& component);
type7500 get_type7500_row(int row);
// Writing t7500 writes the row kind it gives too.
void put_type7500_fields(int row, const type7500& record, ListaFieldNames named);
void get_type7500_fields(int row, type7500& record, ListaFieldNames named);

// The table of pages: into listaTable with `extra` (the magic of the file a row was read from)
// in key column 3, or into listaTable73.
void put_type7300_row(int row, const type7300& record, qint32 extra);
void put_type7300_row73(int row, const type7300& record);
void append_type7300_row73(const type7300& record);
type7300 get_type7300_row(int row);

// A copy of `source` with its core part emptied; the cable part and t1260_partNr stay.
type1200 reset_type1200(const type1200& source);
// An empty sub-table B row: refFilID -1, every other field empty or 0.
type1200b reset_type1200b();
