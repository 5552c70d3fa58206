/*
 * Empties the mesh and returns the same object for chained calls.
 */
#include "UDynamicMesh.h"

UDynamicMesh* UDynamicMesh::Reset()
{
	Mesh.Empty();
	return this;
}
