// The column lists of the list data tables, created once at start-up.
#pragma once

void create_lista_tables();
