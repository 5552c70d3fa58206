#include "Engine/StaticMesh.h"

namespace
{
	/** The map's key of a LOD's section: the LOD in the high 16 bits, the section in the low ones. */
	uint32 SectionKey(int32 LODIndex, int32 SectionIndex)
	{
		return (uint32(LODIndex) << 16) | (uint32(SectionIndex) & 0xffffu);
	}
}

FMeshSectionInfo FMeshSectionInfoMap::Get(int32 LODIndex, int32 SectionIndex) const
{
	const FMeshSectionInfo* Info = Map.Find(SectionKey(LODIndex, SectionIndex));
	return Info ? *Info : FMeshSectionInfo(SectionIndex);
}

void FMeshSectionInfoMap::Set(int32 LODIndex, int32 SectionIndex, FMeshSectionInfo Info)
{
	Map.Add(SectionKey(LODIndex, SectionIndex), Info);
}

bool FMeshSectionInfoMap::IsValidSection(int32 LODIndex, int32 SectionIndex) const
{
	return Map.Contains(SectionKey(LODIndex, SectionIndex));
}
