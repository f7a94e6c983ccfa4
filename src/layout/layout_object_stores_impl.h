// The layout objects' store routines that the drawing editor's drops call.
#pragma once

class LayoutObjectStores;

LayoutObjectStores& layoutObjectStoresImpl();
